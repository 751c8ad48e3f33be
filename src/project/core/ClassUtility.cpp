#include "ClassUtility.h"

#include "LiteralNotation.h"
#include "Pbkdf2.h"

#include "common/ImageInput.h"

#include <QFileDevice>
#include <QIODevice>
#include <algorithm>
#include <cstring>
#include <exception>
#include <future>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>
#include <zlib.h>

namespace plyscope::project {

namespace {

// Keys remembered at most; a process that meets more salts than this starts
// the memory afresh.
constexpr size_t kMaxRememberedKeys = 1024;

// Throws rather than hand back the zero-filled buffer, since the result serves as salt or IV.
QByteArray randomBytes(int n) {
    QByteArray out(n, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), n) != 1)
        throw std::runtime_error("the secure random source failed");
    return out;
}

// The zlib stream of `data` at the default level, without its two header bytes.
QByteArray deflateHeaderless(QByteArrayView data) {
    // The worst-case size goes in, so the output always fits, and compress2 replaces it with the
    // real length.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(size), '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::runtime_error("compression failed");
    out.truncate(static_cast<qsizetype>(size));
    // The Adler-32 trailer stays. Empty input gives 78 9c 03 00 00 00 00 01, of which the last six
    // bytes are returned.
    return out.mid(2);
}

// AES-256-CFB8 deciphering, continued across calls. The key stream byte of
// each ciphertext byte is the first byte of the cipher of the 16 ciphertext
// bytes before it, all known in advance: unlike enciphering, no block waits
// on the one before, so a batch of them goes through ECB at once. OpenSSL's
// own CFB8 ciphers one block per byte in turn, some 200 times slower.
class Cfb8Decipher {
public:
    Cfb8Decipher(const std::array<std::uint8_t, kKeyBytes>& key, const QByteArray& iv)
        : ctx(EVP_CIPHER_CTX_new()), blocks(kBatch * kIvBytes), stream(kBatch * kIvBytes) {
        if (!ctx || EVP_EncryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr, key.data(), nullptr) != 1 ||
            EVP_CIPHER_CTX_set_padding(ctx, 0) != 1) {
            EVP_CIPHER_CTX_free(ctx);
            throw std::runtime_error("the cipher failed");
        }
        std::copy(iv.begin(), iv.end(), window.begin());
    }
    ~Cfb8Decipher() {
        OPENSSL_cleanse(stream.data(), stream.size());
        EVP_CIPHER_CTX_free(ctx);
    }
    Cfb8Decipher(const Cfb8Decipher&) = delete;
    Cfb8Decipher& operator=(const Cfb8Decipher&) = delete;

    // Deciphers `n` bytes in place; false when the cipher failed.
    bool decipher(unsigned char* data, size_t n) {
        while (n > 0) {
            const size_t m = std::min(n, kBatch);
            // window: the 16 ciphertext bytes before this batch, then the batch.
            std::copy(data, data + m, window.begin() + kIvBytes);
            for (size_t i = 0; i < m; ++i)
                std::memcpy(blocks.data() + i * kIvBytes, window.data() + i, kIvBytes);
            int made = 0;
            const int bytes = static_cast<int>(m * kIvBytes);
            if (EVP_EncryptUpdate(ctx, stream.data(), &made, blocks.data(), bytes) != 1 ||
                made != bytes)
                return false;
            for (size_t i = 0; i < m; ++i)
                data[i] ^= stream[i * kIvBytes];
            std::copy(window.begin() + m, window.begin() + m + kIvBytes, window.begin());
            data += m;
            n -= m;
        }
        return true;
    }

private:
    static constexpr size_t kBatch = 4096;
    EVP_CIPHER_CTX* ctx;
    std::array<unsigned char, kIvBytes + kBatch> window{};
    std::vector<unsigned char> blocks;
    std::vector<unsigned char> stream;
};

// Deciphers `n` bytes of AES-256-CFB8 ciphertext in place, in pieces on
// several threads: each piece starts from the 16 ciphertext bytes before
// it, taken before any piece is deciphered.
void decipherCfb8(const std::array<std::uint8_t, kKeyBytes>& key, const QByteArray& iv,
                  unsigned char* data, size_t n) {
    constexpr size_t kMinPiece = size_t{4} << 20; // smaller texts are not worth a thread
    const size_t pieces = std::clamp<size_t>(
        n / kMinPiece, 1, std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    const size_t step = n / pieces;
    std::vector<QByteArray> before(pieces);
    for (size_t k = 0; k < pieces; ++k)
        before[k] = k == 0 ? iv
                           : QByteArray(reinterpret_cast<const char*>(data + k * step - kIvBytes),
                                        kIvBytes);
    std::vector<char> ok(pieces, 0);
    const auto run = [&](size_t k) {
        const size_t from = k * step, to = k + 1 == pieces ? n : from + step;
        try {
            Cfb8Decipher decipher(key, before[k]);
            ok[k] = decipher.decipher(data + from, to - from);
        } catch (const std::exception&) {
            ok[k] = 0;
        }
    };
    std::vector<std::thread> others;
    for (size_t k = 1; k < pieces; ++k) {
        try {
            others.emplace_back(run, k);
        } catch (const std::system_error&) {
            run(k); // no thread to be had: here, then
        }
    }
    run(0);
    for (std::thread& t : others)
        t.join();
    if (std::find(ok.begin(), ok.end(), 0) != ok.end())
        throw std::runtime_error("the cipher failed");
}

// Inflates a header-less zlib stream (checking its Adler-32 trailer), within
// kMaxInflatedBytes and with nothing after the stream's end. The output starts at about
// the size of the body (enciphered text hardly compresses) and grows by
// halves, so the peak is the body and the output, with no second copy.
QByteArray inflateHeaderless(QByteArrayView body, const char* what) {
    if (body.size() > kMaxSealedBytes - kSealHeaderBytes)
        throw FormatError(std::string(what) + " is too large");
    static const Bytef kHeader[2] = {0x78, 0x9c};
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        throw std::runtime_error("decompression could not start");
    z.next_in = const_cast<Bytef*>(kHeader);
    z.avail_in = sizeof kHeader;
    bool inBody = false;
    QByteArray out(std::min(body.size() + (body.size() >> 6) + 256, kMaxInflatedBytes), '\0');
    bool tooLarge = false;
    int rc = Z_OK;
    do {
        if (z.avail_in == 0 && !inBody) {
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
            z.avail_in = static_cast<uInt>(body.size());
            inBody = true;
        }
        if (static_cast<qsizetype>(z.total_out) == out.size()) {
            if (out.size() >= kMaxInflatedBytes) {
                tooLarge = true;
                break;
            }
            out.resize(std::min(out.size() + std::max<qsizetype>(out.size() / 2, 1 << 16),
                                kMaxInflatedBytes));
        }
        const qsizetype before = static_cast<qsizetype>(z.total_out);
        z.next_out = reinterpret_cast<Bytef*>(out.data()) + before;
        z.avail_out = static_cast<uInt>(std::min<qsizetype>(out.size() - before, 1 << 30));
        rc = inflate(&z, Z_NO_FLUSH);
    } while (rc == Z_OK || (rc == Z_BUF_ERROR && (z.avail_out == 0 || !inBody)));
    const bool trailing = z.avail_in != 0 || !inBody;
    out.truncate(static_cast<qsizetype>(z.total_out));
    inflateEnd(&z);
    if (tooLarge)
        throw FormatError(std::string(what) + " inflates beyond " +
                          std::to_string(kMaxInflatedBytes >> 20) + " MiB");
    if (rc != Z_STREAM_END)
        throw FormatError(std::string(what) + " is damaged or cut short");
    if (trailing)
        throw FormatError(std::string(what) + " has bytes after its end");
    return out;
}

// An AES-256-CFB8 context for enciphering, freed with its owner.
struct Cipher {
    Cipher(const std::array<std::uint8_t, kKeyBytes>& key, const QByteArray& iv, bool encrypt)
        : ctx(EVP_CIPHER_CTX_new()) {
        if (!ctx || EVP_CipherInit_ex(ctx, EVP_aes_256_cfb8(), nullptr, key.data(),
                                      reinterpret_cast<const unsigned char*>(iv.constData()),
                                      encrypt ? 1 : 0) != 1) {
            // A constructor that throws never reaches the destructor, so the context is freed
            // here; freeing null does nothing.
            EVP_CIPHER_CTX_free(ctx);
            throw std::runtime_error("the cipher failed");
        }
    }
    ~Cipher() { EVP_CIPHER_CTX_free(ctx); }
    // A copy would free the same context twice.
    Cipher(const Cipher&) = delete;
    Cipher& operator=(const Cipher&) = delete;
    EVP_CIPHER_CTX* ctx;
};

// Appends the header-less zlib stream of the AES-256-CFB8 ciphertext of
// `utf8` to `out`, enciphering and compressing piece by piece: besides the
// text, only the output (about the text's size) is held.
void appendSealedBody(QByteArray& out, const std::array<std::uint8_t, kKeyBytes>& key,
                      const QByteArray& iv, QByteArrayView utf8) {
    Cipher cipher(key, iv, true);
    z_stream z{};
    // A raw stream with the parameters of compress2; the trailer is ours.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::runtime_error("compression could not start");
    // `out` already holds the header, so the body is written from here on. The 4 extra bytes are
    // kept from deflate for the trailer.
    const qsizetype start = out.size();
    out.resize(start + static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(utf8.size()))) +
               4);
    z.next_out = reinterpret_cast<Bytef*>(out.data()) + start;
    z.avail_out = static_cast<uInt>(out.size() - start - 4);
    // With a null buffer adler32 returns its starting value, 1.
    uLong adler = adler32(0, nullptr, 0);
    std::vector<unsigned char> piece(1 << 16);
    qsizetype done = 0;
    // A text of 150000 bytes goes through as 65536, 65536 and 18928. An empty text still makes one
    // round, which skips the cipher and finishes the stream.
    for (;;) {
        const int n = static_cast<int>(
            std::min<qsizetype>(static_cast<qsizetype>(piece.size()), utf8.size() - done));
        int made = 0;
        if (n > 0 &&
            (EVP_CipherUpdate(cipher.ctx, piece.data(), &made,
                              reinterpret_cast<const unsigned char*>(utf8.data()) + done, n) != 1 ||
             made != n)) {
            deflateEnd(&z);
            throw std::runtime_error("the cipher failed");
        }
        // The checksum covers the ciphertext, because that is what inflate sees when it verifies
        // the trailer.
        adler = adler32(adler, piece.data(), static_cast<uInt>(n));
        done += n;
        z.next_in = piece.data();
        z.avail_in = static_cast<uInt>(n);
        const bool last = done == utf8.size();
        const int rc = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
        // The output was sized by deflateBound, so a call that leaves input unread, or a last call
        // that does not end the stream, is a failure and not a request for more room.
        if (rc == Z_STREAM_ERROR || z.avail_in != 0 || (last && rc != Z_STREAM_END)) {
            deflateEnd(&z);
            throw std::runtime_error("compression failed");
        }
        if (last)
            break;
    }
    const qsizetype end = start + static_cast<qsizetype>(z.total_out);
    deflateEnd(&z);
    out.resize(end + 4);
    // Highest byte first, as zlib expects: 0x11E60398 is written as 11 E6 03 98.
    for (int i = 0; i < 4; ++i)
        out[end + i] = static_cast<char>((adler >> (24 - 8 * i)) & 0xff);
}

} // namespace

QByteArray encode_pack_comment(QByteArrayView utf8) {
    return deflateHeaderless(utf8).toBase64();
}

// fromBase64 skips characters outside its alphabet, so rejecting damaged text is left to the
// inflate.
QByteArray decode_pack_comment(QByteArrayView base64) {
    return inflateHeaderless(QByteArray::fromBase64(base64.toByteArray()), "a pack comment");
}

// The salt drawn here serves sealing until an unsealing replaces it. Each split must leave at
// least one byte on both sides, as IV and salt are stored in two parts.
ClassUtility::ClassUtility(const SealedTextSecrets& secrets)
    : m_passphrase(secrets.passphrase.toLatin1()), m_ivSplit(secrets.iv_split),
      m_saltSplit(secrets.salt_split), m_salt(randomBytes(kSaltBytes)) {
    if (m_passphrase.isEmpty() || m_ivSplit < 1 || m_ivSplit >= kIvBytes || m_saltSplit < 1 ||
        m_saltSplit >= kSaltBytes)
        throw std::invalid_argument("sealed-text secrets are missing or out of range");
}

ClassUtility::~ClassUtility() {
    // OPENSSL_cleanse is used because a plain memset before release may be optimized away.
    OPENSSL_cleanse(m_passphrase.data(), static_cast<size_t>(m_passphrase.size()));
    for (auto& [salt, key] : m_keys)
        OPENSSL_cleanse(key.data(), key.size());
}

// Counts the keys actually computed; a salt found in memory adds nothing.
int ClassUtility::derivations() const {
    std::lock_guard lock(m_lock);
    return m_derivations;
}

ClassUtility::Key ClassUtility::derive(const QByteArray& salt) const {
    Key key;
    pbkdf2_hmac_sha1(
        {reinterpret_cast<const std::uint8_t*>(m_passphrase.constData()),
         static_cast<size_t>(m_passphrase.size())},
        {reinterpret_cast<const std::uint8_t*>(salt.constData()), static_cast<size_t>(salt.size())},
        kSealIterations, key);
    return key;
}

const ClassUtility::Key& ClassUtility::remember(const QByteArray& salt, const Key& key) {
    if (m_keys.size() >= kMaxRememberedKeys) {
        for (auto& [s, k] : m_keys)
            OPENSSL_cleanse(k.data(), k.size());
        m_keys.clear();
    }
    ++m_derivations;
    return m_keys.emplace(salt, key).first->second;
}

const ClassUtility::Key& ClassUtility::keyFor(const QByteArray& salt) {
    if (auto found = m_keys.find(salt); found != m_keys.end())
        return found->second;
    return remember(salt, derive(salt));
}

// Call with m_lock held. The salt is reused to spare a derivation, while the IV is fresh for each
// text, so equal texts under one key still differ when sealed.
QByteArray ClassUtility::sealLocked(QByteArrayView utf8) {
    const Key& key = keyFor(m_salt);
    const QByteArray iv = randomBytes(kIvBytes);
    QByteArray out;
    // IV and salt are interleaved. With splits 3 and 5, bytes 0 to 2 are IV, 3 to 7 salt, then the
    // rest of the IV from 8 and the rest of the salt from kIvBytes + 5. unsealLocked relies on
    // this same order.
    out += iv.left(m_ivSplit);
    out += m_salt.left(m_saltSplit);
    out += iv.mid(m_ivSplit);
    out += m_salt.mid(m_saltSplit);
    appendSealedBody(out, key, iv, utf8);
    return out;
}

QByteArray ClassUtility::unsealLocked(QByteArrayView sealed) {
    if (sealed.size() < kSealHeaderBytes)
        throw FormatError("sealed text is cut short: " + std::to_string(sealed.size()) +
                          " bytes, less than its 144-byte header");
    const int a = m_ivSplit, b = m_saltSplit;
    const QByteArray iv =
        sealed.sliced(0, a).toByteArray() + sealed.sliced(a + b, kIvBytes - a).toByteArray();
    const QByteArray salt = sealed.sliced(a, b).toByteArray() +
                            sealed.sliced(kIvBytes + b, kSaltBytes - b).toByteArray();
    m_salt = salt;
    // A new salt's key is derived while the body is inflated: neither needs
    // the other, and both take a while.
    std::future<Key> derived;
    if (m_keys.find(salt) == m_keys.end()) {
        try {
            derived = std::async(std::launch::async, [this, salt] { return derive(salt); });
        } catch (const std::system_error&) {
            // derived after the inflating, then
        }
    }
    std::exception_ptr inflateFailed;
    QByteArray text;
    try {
        text = inflateHeaderless(sealed.sliced(kSealHeaderBytes), "the sealed body");
    } catch (...) {
        inflateFailed = std::current_exception();
    }
    Key fresh{};
    const Key& key = derived.valid() ? remember(salt, fresh = derived.get()) : keyFor(salt);
    OPENSSL_cleanse(fresh.data(), fresh.size());
    if (inflateFailed)
        std::rethrow_exception(inflateFailed);
    decipherCfb8(key, iv, reinterpret_cast<unsigned char*>(text.data()),
                 static_cast<size_t>(text.size()));
    return text;
}

// The lock spans the whole sealing, as another thread could otherwise replace m_salt or clear the
// key in use.
QByteArray ClassUtility::seal_text(QByteArrayView utf8) {
    std::lock_guard lock(m_lock);
    return sealLocked(utf8);
}

QByteArray ClassUtility::unseal(QByteArrayView sealed) {
    std::lock_guard lock(m_lock);
    return unsealLocked(sealed);
}

// The literal is written before the lock is taken, and the base64 form needs no lock as it touches
// no member.
QByteArray ClassUtility::str_encode(const Literal& value, std::string_view code_type) {
    const std::string text = write_literal(value);
    const QByteArrayView utf8(text.data(), static_cast<qsizetype>(text.size()));
    if (code_type == "base64")
        return encode_pack_comment(utf8);
    if (code_type != "aes_cfb")
        throw std::invalid_argument("unknown code type");
    std::lock_guard lock(m_lock);
    return sealLocked(utf8);
}

QByteArray ClassUtility::str_decode(QIODevice& file, std::string_view code_type, qint64 size) {
    if (code_type == "base64") {
        // A stream tells no size: only what it already holds can be taken.
        const qint64 remaining =
            file.isSequential() ? file.bytesAvailable() : file.size() - file.pos();
        // At position 100 of a 150-byte file 50 bytes remain, so a size of 60 is refused before
        // anything is read.
        if (size < 0 || size > remaining)
            throw FormatError("pack comment of " + std::to_string(size) +
                              " bytes is cut short by the end of the file");
        return decode_pack_comment(file.read(size));
    }
    // From here `size` is not used: the sealed text is not delimited by the caller.
    if (code_type != "aes_cfb")
        throw std::invalid_argument("unknown code type");
    // A compressed body larger than the inflate bound cannot be valid; a
    // stream is read only that far.
    const auto* named = qobject_cast<QFileDevice*>(&file);
    const QByteArray sealed = read_bounded(
        file, kMaxSealedBytes, named ? named->fileName() : QStringLiteral("sealed text"));
    // Taken after reading, so a slow device does not hold up other threads.
    std::lock_guard lock(m_lock);
    return unsealLocked(sealed);
}

} // namespace plyscope::project

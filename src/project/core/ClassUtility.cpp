#include "ClassUtility.h"

#include "LiteralNotation.h"
#include "Pbkdf2.h"

#include "common/ImageInput.h"

#include <QFileDevice>
#include <QIODevice>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>
#include <zlib.h>

namespace plyscope::project {

namespace {

// Keys remembered at most; a process that meets more salts than this starts
// the memory afresh.
constexpr size_t kMaxRememberedKeys = 1024;

QByteArray randomBytes(int n) {
    QByteArray out(n, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), n) != 1)
        throw std::runtime_error("the secure random source failed");
    return out;
}

// The zlib stream of `data` at the default level, without its two header bytes.
QByteArray deflateHeaderless(QByteArrayView data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(size), '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::runtime_error("compression failed");
    out.truncate(static_cast<qsizetype>(size));
    return out.mid(2);
}

// Inflates a header-less zlib stream (checking its Adler-32 trailer), within
// kMaxInflatedBytes and with nothing after the stream's end.
QByteArray inflateHeaderless(QByteArrayView body, const char* what) {
    if (body.size() > kMaxSealedBytes - kSealHeaderBytes)
        throw FormatError(std::string(what) + " is too large");
    QByteArray in("\x78\x9c", 2);
    in += body;
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        throw std::runtime_error("decompression could not start");
    z.next_in = reinterpret_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    QByteArray out;
    bool tooLarge = false;
    int rc = Z_OK;
    do {
        if (static_cast<qsizetype>(z.total_out) == out.size()) {
            if (out.size() >= kMaxInflatedBytes) {
                tooLarge = true;
                break;
            }
            out.resize(std::min(std::max<qsizetype>(out.size() * 2, 4 * in.size() + 256),
                                kMaxInflatedBytes));
        }
        z.next_out = reinterpret_cast<Bytef*>(out.data()) + z.total_out;
        z.avail_out = static_cast<uInt>(out.size() - static_cast<qsizetype>(z.total_out));
        rc = inflate(&z, Z_NO_FLUSH);
    } while (rc == Z_OK || (rc == Z_BUF_ERROR && z.avail_out == 0));
    const bool trailing = z.avail_in != 0;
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

QByteArray cfb8(const std::array<std::uint8_t, kKeyBytes>& key, const QByteArray& iv,
                QByteArrayView in, bool encrypt) {
    QByteArray out(in.size(), '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0, tail = 0;
    const bool ok =
        ctx &&
        EVP_CipherInit_ex(ctx, EVP_aes_256_cfb8(), nullptr, key.data(),
                          reinterpret_cast<const unsigned char*>(iv.constData()),
                          encrypt ? 1 : 0) == 1 &&
        EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                         reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) == 1 &&
        EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &tail) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok || n + tail != in.size())
        throw std::runtime_error("the cipher failed");
    return out;
}

} // namespace

QByteArray encode_pack_comment(QByteArrayView utf8) {
    return deflateHeaderless(utf8).toBase64();
}

QByteArray decode_pack_comment(QByteArrayView base64) {
    return inflateHeaderless(QByteArray::fromBase64(base64.toByteArray()), "a pack comment");
}

ClassUtility::ClassUtility(const SealedTextSecrets& secrets)
    : m_passphrase(secrets.passphrase.toLatin1()), m_ivSplit(secrets.iv_split),
      m_saltSplit(secrets.salt_split), m_salt(randomBytes(kSaltBytes)) {
    if (m_passphrase.isEmpty() || m_ivSplit < 1 || m_ivSplit >= kIvBytes || m_saltSplit < 1 ||
        m_saltSplit >= kSaltBytes)
        throw std::invalid_argument("sealed-text secrets are missing or out of range");
}

ClassUtility::~ClassUtility() {
    OPENSSL_cleanse(m_passphrase.data(), static_cast<size_t>(m_passphrase.size()));
    for (auto& [salt, key] : m_keys)
        OPENSSL_cleanse(key.data(), key.size());
}

int ClassUtility::derivations() const {
    std::lock_guard lock(m_lock);
    return m_derivations;
}

const ClassUtility::Key& ClassUtility::keyFor(const QByteArray& salt) {
    if (auto found = m_keys.find(salt); found != m_keys.end())
        return found->second;
    if (m_keys.size() >= kMaxRememberedKeys) {
        for (auto& [s, key] : m_keys)
            OPENSSL_cleanse(key.data(), key.size());
        m_keys.clear();
    }
    Key key;
    pbkdf2_hmac_sha1(
        {reinterpret_cast<const std::uint8_t*>(m_passphrase.constData()),
         static_cast<size_t>(m_passphrase.size())},
        {reinterpret_cast<const std::uint8_t*>(salt.constData()), static_cast<size_t>(salt.size())},
        kSealIterations, key);
    ++m_derivations;
    return m_keys.emplace(salt, key).first->second;
}

QByteArray ClassUtility::sealLocked(QByteArrayView utf8) {
    const Key& key = keyFor(m_salt);
    const QByteArray iv = randomBytes(kIvBytes);
    QByteArray out;
    out.reserve(kSealHeaderBytes + utf8.size() + utf8.size() / 100 + 64);
    out += iv.left(m_ivSplit);
    out += m_salt.left(m_saltSplit);
    out += iv.mid(m_ivSplit);
    out += m_salt.mid(m_saltSplit);
    out += deflateHeaderless(cfb8(key, iv, utf8, true));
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
    const Key& key = keyFor(m_salt);
    const QByteArray ciphertext =
        inflateHeaderless(sealed.sliced(kSealHeaderBytes), "the sealed body");
    return cfb8(key, iv, ciphertext, false);
}

QByteArray ClassUtility::seal_text(QByteArrayView utf8) {
    std::lock_guard lock(m_lock);
    return sealLocked(utf8);
}

QByteArray ClassUtility::unseal(QByteArrayView sealed) {
    std::lock_guard lock(m_lock);
    return unsealLocked(sealed);
}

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
        if (size < 0 || size > remaining)
            throw FormatError("pack comment of " + std::to_string(size) +
                              " bytes is cut short by the end of the file");
        return decode_pack_comment(file.read(size));
    }
    if (code_type != "aes_cfb")
        throw std::invalid_argument("unknown code type");
    // A compressed body larger than the inflate bound cannot be valid; a
    // stream is read only that far.
    const auto* named = qobject_cast<QFileDevice*>(&file);
    const QByteArray sealed = read_bounded(
        file, kMaxSealedBytes, named ? named->fileName() : QStringLiteral("sealed text"));
    std::lock_guard lock(m_lock);
    return unsealLocked(sealed);
}

} // namespace plyscope::project

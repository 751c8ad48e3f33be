#include "TestSupport.h"
#include "project/core/ClassUtility.h"
#include "project/core/LiteralNotation.h"
#include "project/core/Pbkdf2.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <vector>
#include <zlib.h>

using namespace plyscope::project;

namespace {

// Copies by length, so embedded zero bytes survive, and a char such as '\x9c' becomes 156 whether
// char is signed or not.
std::vector<std::uint8_t> bytes(const QByteArray& a) {
    return {a.begin(), a.end()};
}

std::vector<std::uint8_t> opensslPbkdf2(const QByteArray& pass, const QByteArray& salt, int iter,
                                        int len) {
    std::vector<std::uint8_t> out(static_cast<size_t>(len));
    EXPECT_EQ(PKCS5_PBKDF2_HMAC(pass.constData(), static_cast<int>(pass.size()),
                                reinterpret_cast<const unsigned char*>(salt.constData()),
                                static_cast<int>(salt.size()), iter, EVP_sha1(), len, out.data()),
              1);
    return out;
}

// CFB8 works byte by byte without padding, so the output is as long as the input and no final call
// is needed. The key must hold 32 bytes and the IV 16.
QByteArray aesCfb8(const std::vector<std::uint8_t>& key, const QByteArray& iv, const QByteArray& in,
                   bool encrypt) {
    QByteArray out(in.size(), '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0;
    EVP_CipherInit_ex(ctx, EVP_aes_256_cfb8(), nullptr, key.data(),
                      reinterpret_cast<const unsigned char*>(iv.constData()), encrypt);
    EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                     reinterpret_cast<const unsigned char*>(in.constData()),
                     static_cast<int>(in.size()));
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

// One codec for the whole suite: every fresh salt costs a derivation.
ClassUtility& utility() {
    static ClassUtility u(testSecrets());
    return u;
}

} // namespace

TEST(Pbkdf2, GivesTheSameBytesAsOpenSsl) {
    struct Case {
        QByteArray password;
        QByteArray salt;
        int iterations;
        int length;
    };
    const QByteArray longPass = testSecrets().passphrase.toLatin1();
    // The lengths sit on edges of HMAC-SHA1. A 64-byte password just fills the hash block, while a
    // 65-byte one is hashed first. Output comes in 20-byte blocks, so 41 bytes take two full
    // blocks and one byte of a third.
    const Case cases[] = {
        {"password", "salt", 1, 20},
        {"password", "salt", 2, 20},
        {"password", "salt", 4096, 25},
        {"", "", 3, 32},
        {QByteArray(64, 'k'), QByteArray(128, 's'), 1000, 32},
        {QByteArray(65, 'k'), "x", 1000, 41},
        {longPass, QByteArray(128, '\x9c'), 5000, 32},
        {longPass, "short", 7, 64},
    };
    for (const Case& c : cases) {
        const auto expected = opensslPbkdf2(c.password, c.salt, c.iterations, c.length);
        // Both functions share one signature, so the default and the portable derivation run
        // through the same cases and must each match OpenSSL.
        for (auto derive : {&pbkdf2_hmac_sha1, &detail::pbkdf2_hmac_sha1_portable}) {
            std::vector<std::uint8_t> ours(static_cast<size_t>(c.length));
            derive(bytes(c.password), bytes(c.salt), static_cast<std::uint32_t>(c.iterations),
                   ours);
            EXPECT_EQ(ours, expected) << c.password.size() << " " << c.iterations;
        }
    }
}

// The file form built by hand from its parts, and read back the same way,
// against the codec in both directions.
TEST(SealedText, MatchesTheFileFormBuiltByHand) {
    const SealedTextSecrets secrets = testSecrets('q', 3, 100);
    const QByteArray pass = secrets.passphrase.toLatin1();
    QByteArray salt(kSaltBytes, '\0'), iv(kIvBytes, '\0');
    for (int i = 0; i < kSaltBytes; ++i)
        salt[i] = static_cast<char>(i * 37 + 11);
    for (int i = 0; i < kIvBytes; ++i)
        iv[i] = static_cast<char>(200 - i);
    // Our derivation, checked against OpenSSL above, saves a slow one here.
    std::vector<std::uint8_t> key(kKeyBytes);
    pbkdf2_hmac_sha1(bytes(pass), bytes(salt), kSealIterations, key);

    const auto sealedByHand = [&](const QByteArray& text) {
        QByteArray z(static_cast<qsizetype>(compressBound(static_cast<uLong>(text.size()))), '\0');
        uLongf zlen = static_cast<uLongf>(z.size());
        const QByteArray cipher = aesCfb8(key, iv, text, true);
        compress2(reinterpret_cast<Bytef*>(z.data()), &zlen,
                  reinterpret_cast<const Bytef*>(cipher.constData()),
                  static_cast<uLong>(cipher.size()), Z_DEFAULT_COMPRESSION);
        z.truncate(static_cast<qsizetype>(zlen));
        EXPECT_EQ(z.left(2), QByteArray("\x78\x9c"));
        return iv.left(3) + salt.left(100) + iv.mid(3) + salt.mid(100) + z.mid(2);
    };
    // A long text as well (13 MB): it is deciphered in batches and in
    // pieces, each continuing the key stream of the one before.
    QByteArray items;
    for (int i = 0; i < 3000; ++i)
        items += "'" + QByteArray::number(i * 7919 % 10007) + "', ";
    const QByteArray longText = "[" + items.repeated(13 * 1048576 / items.size() + 1) + "'測試']";
    ClassUtility codec(secrets);
    EXPECT_EQ(codec.unseal(sealedByHand(longText)), longText);
    const QByteArray text = "[{'type': 'Text', 'text_item': '測試'}]";
    EXPECT_EQ(codec.unseal(sealedByHand(text)), text);

    // Writing after that read uses the file's salt: decode by hand.
    const QByteArray sealed = codec.str_encode(read_literal(text.toStdString()));
    EXPECT_EQ(sealed.mid(3, 100) + sealed.mid(3 + 100 + 13, 28), salt);
    const QByteArray iv2 = sealed.left(3) + sealed.mid(103, 13);
    uLongf plainLen = 4096;
    QByteArray inflated(4096, '\0');
    const QByteArray body = QByteArray("\x78\x9c") + sealed.mid(kSealHeaderBytes);
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(inflated.data()), &plainLen,
                         reinterpret_cast<const Bytef*>(body.constData()),
                         static_cast<uLong>(body.size())),
              Z_OK);
    inflated.truncate(static_cast<qsizetype>(plainLen));
    EXPECT_EQ(aesCfb8(key, iv2, inflated, false), text);
    EXPECT_EQ(codec.derivations(), 1);
}

TEST(SealedText, SealingTwiceDiffersButBothUnseal) {
    ClassUtility& u = utility();
    const Literal value = list({tuple({tuple({10, 20}), tuple({0, 0, 255}), 5, "L1", "L1"})});
    const QByteArray a = u.str_encode(value);
    const QByteArray b = u.str_encode(value);
    // Text, salt and key are the same for both, so the difference has to come from a new IV for
    // each write.
    EXPECT_NE(a, b);
    // Offsets 16 to 75 lie inside the first salt slice, which spans 3 to 102.
    EXPECT_EQ(a.mid(kIvBytes, 60), b.mid(kIvBytes, 60)); // same salt part
    for (const QByteArray& sealed : {a, b}) {
        QBuffer buf;
        buf.setData(sealed);
        buf.open(QIODevice::ReadOnly);
        EXPECT_EQ(u.str_decode(buf, "aes_cfb"), QByteArray::fromStdString(write_literal(value)));
    }
    // Exact text, not re-written: odd spacing survives.
    EXPECT_EQ(u.unseal(u.seal_text("[ 1,2 ]")), "[ 1,2 ]");
}

TEST(SealedText, ShortDamagedAndForeignFilesFail) {
    ClassUtility& u = utility();
    const QByteArray good = u.seal_text("{'a': [1, 2, 3], 'b': 'some text to compress'}");
    QByteArray flipped = good;
    // The last four bytes of a zlib stream are its checksum. Changing one bit there leaves the
    // data inflatable but makes the check fail.
    flipped[flipped.size() - 3] = static_cast<char>(flipped[flipped.size() - 3] ^ 0x40);
    // In order: nothing, one byte less than the header, a header without a body, a body missing
    // its last byte, the changed checksum, and one byte too many after the stream.
    const QByteArray cases[] = {
        QByteArray(), good.left(143), good.left(kSealHeaderBytes), good.left(good.size() - 1),
        flipped,      good + "x",
    };
    for (const QByteArray& c : cases)
        EXPECT_THROW(u.unseal(c), FormatError) << c.size();

    // Another pass phrase unseals to bytes that are not literal notation.
    ClassUtility other(testSecrets('z'));
    // The zlib checksum covers the cipher bytes, so it still matches under another key. The unseal
    // therefore succeeds, and the wrong pass phrase shows up only when the result is parsed.
    const QByteArray garbage = other.unseal(good);
    EXPECT_THROW(read_literal(garbage.toStdString()), FormatError);
}

TEST(SealedText, OneDerivationPerSalt) {
    // A codec of its own starts the count at zero, whichever tests have already used the shared
    // one.
    ClassUtility u(testSecrets());
    const QByteArray first = u.seal_text("1");
    EXPECT_EQ(u.derivations(), 1);
    u.seal_text("2");
    EXPECT_EQ(u.unseal(first), "1");
    EXPECT_EQ(u.derivations(), 1);
    // A file with another salt costs one more derivation, once.
    const QByteArray foreign = utility().seal_text("3");
    EXPECT_EQ(u.unseal(foreign), "3");
    EXPECT_EQ(u.unseal(foreign), "3");
    // One derivation for the codec's own salt and one for the foreign salt; the second read of the
    // foreign file found its key already there.
    EXPECT_EQ(u.derivations(), 2);
}

TEST(PackComment, RoundTripsAndSkipsForeignCharacters) {
    const QByteArray text = "{'filename': 'Layer 3.png'}";
    const QByteArray code = encode_pack_comment(text);
    EXPECT_EQ(decode_pack_comment(code), text);
    QByteArray spaced = code;
    spaced.insert(4, "\r\n ");
    EXPECT_EQ(decode_pack_comment(spaced), text);
    EXPECT_THROW(decode_pack_comment("not a comment"), FormatError);

    QBuffer buf;
    buf.setData("xx" + code);
    buf.open(QIODevice::ReadOnly);
    // Decoding starts at the device's current position, so the two filler bytes must be skipped
    // first. From there exactly code.size() bytes remain, and asking for one more below has to
    // fail.
    buf.seek(2);
    EXPECT_EQ(utility().str_decode(buf, "base64", code.size()), text);
    buf.seek(2);
    EXPECT_THROW(utility().str_decode(buf, "base64", code.size() + 1), FormatError);
}

TEST(PackComment, InflatingStopsAtTheBound) {
    // A small stream that inflates past the bound (made at the fastest level).
    const QByteArray zeros(kMaxInflatedBytes + 1, '\0');
    uLongf size = compressBound(static_cast<uLong>(zeros.size()));
    QByteArray z(static_cast<qsizetype>(size), '\0');
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(z.data()), &size,
                        reinterpret_cast<const Bytef*>(zeros.constData()),
                        static_cast<uLong>(zeros.size()), 1),
              Z_OK);
    z.truncate(static_cast<qsizetype>(size));
    // The input is one byte over the bound, the smallest size that must be refused. As in the
    // sealed form, the two zlib header bytes are dropped before encoding.
    EXPECT_THROW(decode_pack_comment(z.mid(2).toBase64()), FormatError);
}

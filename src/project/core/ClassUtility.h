#pragma once
// The sealed-text codec of the side files, and the pack-comment code of the
// legacy pack file.
//
// Sealed text ("aes_cfb"): the 16-byte initialisation vector and the 128-byte
// salt, each cut in two at the installation's split lengths and interleaved
// (iv[0,a) salt[0,b) iv[a,16) salt[b,128)), then a zlib stream without its
// two header bytes of the AES-256-CFB8 ciphertext of the UTF-8 text. The key
// is PBKDF2-HMAC-SHA1 of the pass phrase and the salt, 2,999,999 iterations,
// 32 bytes.
//
// Pack comment ("base64"): base64 of a zlib stream, again without its two
// header bytes, of the UTF-8 text. No secret is involved.
//
// Ownership and threads: one ClassUtility is made at start-up and shared by
// the GUI thread and the loader's worker thread. Each public operation holds
// the object's lock for its whole run, key derivation included, so the salt
// and its key always change as one pair. The pass phrase and the splits come
// only from the installation settings; the pass phrase is never logged or
// put into an error text.
//
// Keys: reading a file adopts the file's salt (later writes carry it). A key
// is derived at most once per salt for the life of the object and then
// remembered, so a folder of side files that share one salt costs one
// derivation. The random salt drawn at construction gets its key only when
// the first write needs it.
//
// Failures: damaged, cut-short or oversized input throws FormatError with a
// text for the user; nothing is changed by a failed read except that the
// salt (and key) of a file whose header was complete are adopted.
#include "FormatError.h"
#include "Literal.h"

#include "common/InstallationSettings.h"

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string_view>

class QIODevice;

namespace plyscope::project {

constexpr int kSealIterations = 2'999'999;
constexpr int kIvBytes = 16;
constexpr int kSaltBytes = 128;
constexpr int kKeyBytes = 32;
constexpr int kSealHeaderBytes = kIvBytes + kSaltBytes;
// Inflating stops with an error beyond this many bytes: far more than any
// side file or comment, far less than would exhaust memory.
constexpr qsizetype kMaxInflatedBytes = qsizetype{256} << 20;
// The largest sealed file: its header and a body that could inflate within
// that bound (deflate never grows data by more than a small fraction).
constexpr qsizetype kMaxSealedBytes =
    kSealHeaderBytes + kMaxInflatedBytes + (kMaxInflatedBytes >> 6);

// Pack comments, with no secret involved: the base64 text of the compressed
// UTF-8 text, and back (characters outside the base64 alphabet are skipped).
QByteArray encode_pack_comment(QByteArrayView utf8);
QByteArray decode_pack_comment(QByteArrayView base64);

class ClassUtility {
public:
    // Requires valid secrets (InstallationSettings::sealedText() checks
    // them); throws std::invalid_argument otherwise.
    explicit ClassUtility(const SealedTextSecrets& secrets);
    ~ClassUtility();
    ClassUtility(const ClassUtility&) = delete;
    ClassUtility& operator=(const ClassUtility&) = delete;

    // The written form of `value` in the given code ("aes_cfb" sealed with
    // the current salt and a fresh initialisation vector, or "base64").
    // Throws FormatError for a value without a written form.
    QByteArray str_encode(const Literal& value, std::string_view code_type = "aes_cfb");
    // Seals a text exactly as given (the caller has checked it).
    QByteArray seal_text(QByteArrayView utf8);

    // Reads sealed text ("aes_cfb": the rest of `file`) or a pack comment
    // ("base64": `size` bytes at the current position) and returns the
    // plaintext bytes, which the caller parses.
    QByteArray str_decode(QIODevice& file, std::string_view code_type = "aes_cfb",
                          qint64 size = -1);
    // The plaintext of a whole sealed file held in memory.
    QByteArray unseal(QByteArrayView sealed);

    // Key derivations run so far (the cache's misses).
    int derivations() const;

private:
    using Key = std::array<std::uint8_t, kKeyBytes>;
    const Key& keyFor(const QByteArray& salt); // lock held
    Key derive(const QByteArray& salt) const;  // any thread: reads only the pass phrase
    const Key& remember(const QByteArray& salt, const Key& key); // lock held
    QByteArray sealLocked(QByteArrayView utf8);
    QByteArray unsealLocked(QByteArrayView sealed);

    mutable std::mutex m_lock;
    QByteArray m_passphrase;
    int m_ivSplit;
    int m_saltSplit;
    QByteArray m_salt;
    std::map<QByteArray, Key> m_keys;
    int m_derivations = 0;
};

} // namespace plyscope::project

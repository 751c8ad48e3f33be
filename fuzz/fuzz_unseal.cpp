// Unsealing: header split, bounded inflate, decryption, then the reader of
// the plaintext. The salt bytes of every input are replaced by one fixed
// salt so that the key is derived once for the whole run; the pass phrase is
// made up for fuzzing.
#include "FuzzSupport.h"
#include "project/core/ClassUtility.h"
#include "project/core/LiteralNotation.h"

using namespace plyscope::project;

namespace {

SealedTextSecrets fuzzSecrets() {
    SealedTextSecrets s;
    for (int i = 0; i < 128; ++i)
        s.passphrase += QChar(0x21 + (i * 7) % 94);
    s.iv_split = 5;
    s.salt_split = 77;
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static ClassUtility codec(fuzzSecrets());
    QByteArray sealed = fuzzBytes(data, size);
    if (sealed.size() >= kSealHeaderBytes) {
        // iv[0,5) salt[0,77) iv[5,16) salt[77,128)
        for (int i = 0; i < 77; ++i)
            sealed[5 + i] = static_cast<char>(i);
        for (int i = 77; i < kSaltBytes; ++i)
            sealed[16 + i] = static_cast<char>(i);
    }
    try {
        const QByteArray plain = codec.unseal(sealed);
        fuzzCheck(plain.size() <= kMaxInflatedBytes);
        read_literal({plain.constData(), static_cast<size_t>(plain.size())});
    } catch (const FormatError&) {
    }
    fuzzCheck(codec.derivations() <= 1);
    return 0;
}

#pragma once
// Shared by the benchmarks.
#include "common/InstallationSettings.h"

#include <QChar>
#include <openssl/rand.h>

// A throw-away pass phrase for one benchmark run only.
inline SealedTextSecrets randomSecrets() {
    unsigned char r[128];
    RAND_bytes(r, sizeof r);
    SealedTextSecrets s;
    for (unsigned char c : r)
        s.passphrase += QChar(0x21 + c % 94);
    s.iv_split = 5;
    s.salt_split = 77;
    return s;
}

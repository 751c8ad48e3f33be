#include "Pbkdf2.h"

// SHA1_Transform is the one entry to OpenSSL's single-block SHA-1 (with its
// SHA extensions code path); it is deprecated but kept in OpenSSL 3.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>
#include <vector>

namespace plyscope::project {

namespace {

constexpr size_t kBlock = 64;
constexpr size_t kDigest = 20;

struct PadStates {
    SHA_CTX inner; // SHA-1 state after (key XOR ipad)
    SHA_CTX outer; // SHA-1 state after (key XOR opad)
};

PadStates padStates(std::span<const std::uint8_t> password) {
    std::array<std::uint8_t, kBlock> key{};
    if (password.size() > kBlock)
        SHA1(password.data(), password.size(), key.data());
    else
        std::copy(password.begin(), password.end(), key.begin());
    std::array<std::uint8_t, kBlock> pad;
    PadStates s;
    for (size_t i = 0; i < kBlock; ++i)
        pad[i] = key[i] ^ 0x36;
    SHA1_Init(&s.inner);
    SHA1_Update(&s.inner, pad.data(), kBlock);
    for (size_t i = 0; i < kBlock; ++i)
        pad[i] = key[i] ^ 0x5c;
    SHA1_Init(&s.outer);
    SHA1_Update(&s.outer, pad.data(), kBlock);
    OPENSSL_cleanse(key.data(), key.size());
    OPENSSL_cleanse(pad.data(), pad.size());
    return s;
}

void storeBigEndian(std::uint8_t* out, const SHA_CTX& c) {
    const unsigned int h[5] = {c.h0, c.h1, c.h2, c.h3, c.h4};
    for (int i = 0; i < 5; ++i) {
        out[4 * i] = static_cast<std::uint8_t>(h[i] >> 24);
        out[4 * i + 1] = static_cast<std::uint8_t>(h[i] >> 16);
        out[4 * i + 2] = static_cast<std::uint8_t>(h[i] >> 8);
        out[4 * i + 3] = static_cast<std::uint8_t>(h[i]);
    }
}

// T_index = U_1 XOR U_2 XOR ... XOR U_iterations.
void outputBlock(const PadStates& pads, std::span<const std::uint8_t> salt,
                 std::uint32_t iterations, std::uint32_t index, std::uint8_t* t) {
    // U_1 = HMAC(salt || INT(index)), through the general path.
    const std::uint8_t be[4] = {
        static_cast<std::uint8_t>(index >> 24), static_cast<std::uint8_t>(index >> 16),
        static_cast<std::uint8_t>(index >> 8), static_cast<std::uint8_t>(index)};
    std::uint8_t u[kDigest];
    SHA_CTX c = pads.inner;
    SHA1_Update(&c, salt.data(), salt.size());
    SHA1_Update(&c, be, sizeof be);
    SHA1_Final(u, &c);
    c = pads.outer;
    SHA1_Update(&c, u, kDigest);
    SHA1_Final(u, &c);
    std::memcpy(t, u, kDigest);

    // Every later message is one 20-byte digest after a 64-byte pad: one
    // block holding the digest, 0x80, zeros and the bit length 84 * 8.
    alignas(16) std::uint8_t block[kBlock] = {};
    block[kDigest] = 0x80;
    block[kBlock - 2] = ((kBlock + kDigest) * 8) >> 8;
    block[kBlock - 1] = ((kBlock + kDigest) * 8) & 0xFF;
    std::memcpy(block, u, kDigest);
    for (std::uint32_t i = 1; i < iterations; ++i) {
        c = pads.inner;
        SHA1_Transform(&c, block);
        storeBigEndian(block, c);
        c = pads.outer;
        SHA1_Transform(&c, block);
        storeBigEndian(block, c);
        for (size_t k = 0; k < kDigest; ++k)
            t[k] ^= block[k];
    }
    OPENSSL_cleanse(block, sizeof block);
    OPENSSL_cleanse(u, sizeof u);
    OPENSSL_cleanse(&c, sizeof c);
}

} // namespace

void pbkdf2_hmac_sha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                      std::uint32_t iterations, std::span<std::uint8_t> out) {
    if (out.empty())
        return;
    iterations = std::max<std::uint32_t>(iterations, 1);
    PadStates pads = padStates(password);
    const size_t blocks = (out.size() + kDigest - 1) / kDigest;
    std::vector<std::uint8_t> t(blocks * kDigest);
    {
        // The first block on this thread, the others each on a thread.
        std::vector<std::jthread> workers;
        for (size_t b = 1; b < blocks; ++b)
            workers.emplace_back([&, b] {
                outputBlock(pads, salt, iterations, static_cast<std::uint32_t>(b + 1),
                            t.data() + b * kDigest);
            });
        outputBlock(pads, salt, iterations, 1, t.data());
    }
    std::copy_n(t.begin(), out.size(), out.begin());
    OPENSSL_cleanse(t.data(), t.size());
    OPENSSL_cleanse(&pads, sizeof pads);
}

} // namespace plyscope::project

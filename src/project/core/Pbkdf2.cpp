#include "Pbkdf2.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <thread>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
#define PLYSCOPE_HAVE_SHA_NI 1
#endif

namespace plyscope::project {

namespace {

using State = std::array<std::uint32_t, 5>;
using Words = std::array<std::uint32_t, 16>;

constexpr State kSha1Init = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
constexpr std::uint32_t kInnerLengthBits = (64 + 20) * 8; // pad block + one digest

// One SHA-1 block compression (FIPS 180-4) on big-endian message words.
void compress(State& h, const Words& block) {
    std::uint32_t w[80];
    std::copy(block.begin(), block.end(), w);
    for (int t = 16; t < 80; ++t)
        w[t] = std::rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
    auto round = [&](std::uint32_t f, std::uint32_t k, std::uint32_t wt) {
        const std::uint32_t tmp = std::rotl(a, 5) + f + e + k + wt;
        e = d;
        d = c;
        c = std::rotl(b, 30);
        b = a;
        a = tmp;
    };
    for (int t = 0; t < 20; ++t)
        round((b & c) | (~b & d), 0x5A827999, w[t]);
    for (int t = 20; t < 40; ++t)
        round(b ^ c ^ d, 0x6ED9EBA1, w[t]);
    for (int t = 40; t < 60; ++t)
        round((b & c) | (b & d) | (c & d), 0x8F1BBCDC, w[t]);
    for (int t = 60; t < 80; ++t)
        round(b ^ c ^ d, 0xCA62C1D6, w[t]);
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
}

struct PadStates {
    State inner; // after compressing key XOR ipad
    State outer; // after compressing key XOR opad
};

PadStates padStates(std::span<const std::uint8_t> password) {
    std::array<std::uint8_t, 64> key{};
    if (password.size() > key.size()) {
        unsigned int n = 0;
        EVP_Digest(password.data(), password.size(), key.data(), &n, EVP_sha1(), nullptr);
    } else {
        std::copy(password.begin(), password.end(), key.begin());
    }
    auto stateFor = [&](std::uint8_t pad) {
        Words w;
        for (int i = 0; i < 16; ++i)
            w[i] = static_cast<std::uint32_t>(key[4 * i] ^ pad) << 24 |
                   static_cast<std::uint32_t>(key[4 * i + 1] ^ pad) << 16 |
                   static_cast<std::uint32_t>(key[4 * i + 2] ^ pad) << 8 |
                   static_cast<std::uint32_t>(key[4 * i + 3] ^ pad);
        State s = kSha1Init;
        compress(s, w);
        OPENSSL_cleanse(w.data(), sizeof w);
        return s;
    };
    PadStates p{stateFor(0x36), stateFor(0x5c)};
    OPENSSL_cleanse(key.data(), key.size());
    return p;
}

// U_2 ... U_n folded into t, starting from u = U_1; all as digest words.
void iteratePortable(const PadStates& pads, State u, std::uint32_t iterations, State& t) {
    Words block{};
    block[5] = 0x80000000;
    block[15] = kInnerLengthBits;
    for (std::uint32_t i = 1; i < iterations; ++i) {
        std::copy(u.begin(), u.end(), block.begin());
        State s = pads.inner;
        compress(s, block);
        std::copy(s.begin(), s.end(), block.begin());
        u = pads.outer;
        compress(u, block);
        for (int k = 0; k < 5; ++k)
            t[k] ^= u[k];
    }
    OPENSSL_cleanse(block.data(), sizeof block);
}

#ifdef PLYSCOPE_HAVE_SHA_NI

bool cpuHasShaNi() {
    unsigned a, b, c, d;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_SSE4_1) || !(c & bit_SSSE3))
        return false;
    return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_SHA);
}

// One compression with the SHA instructions. The message and the chaining
// value use the instructions' lane order: word 0 in the highest lane of the
// first vector, e in the highest lane of its own vector.
struct NiState {
    __m128i abcd;
    __m128i e;
};

template <int G>
__attribute__((target("sha,sse4.1"), always_inline)) inline void niGroup(__m128i& abcd, __m128i& e0,
                                                                         __m128i& e1, __m128i* m) {
    __m128i& eg = G % 2 == 0 ? e0 : e1;
    __m128i& eo = G % 2 == 0 ? e1 : e0;
    if constexpr (G == 0)
        eg = _mm_add_epi32(eg, m[0]);
    else
        eg = _mm_sha1nexte_epu32(eg, m[G % 4]);
    eo = abcd;
    if constexpr (G >= 3 && G <= 18)
        m[(G + 1) % 4] = _mm_sha1msg2_epu32(m[(G + 1) % 4], m[G % 4]);
    abcd = _mm_sha1rnds4_epu32(abcd, eg, G / 5);
    if constexpr (G >= 1 && G <= 16)
        m[(G + 3) % 4] = _mm_sha1msg1_epu32(m[(G + 3) % 4], m[G % 4]);
    if constexpr (G >= 2 && G <= 17)
        m[(G + 2) % 4] = _mm_xor_si128(m[(G + 2) % 4], m[G % 4]);
}

template <int G, int L>
__attribute__((target("sha,sse4.1"), always_inline)) inline void
niLanes(__m128i (&abcd)[L], __m128i (&e0)[L], __m128i (&e1)[L], __m128i (&m)[L][4]) {
    for (int l = 0; l < L; ++l)
        niGroup<G>(abcd[l], e0[l], e1[l], m[l]);
}

// L independent compressions from one chaining value, their rounds
// interleaved: each chain waits on its own SHA instructions' latency, so a
// second chain fills a core that has no second thread to spare.
template <int L, int... G>
__attribute__((target("sha,sse4.1"), always_inline)) inline void
niCompress(NiState (&s)[L], const NiState& from, const __m128i (&msg)[L][4],
           std::integer_sequence<int, G...>) {
    __m128i m[L][4], abcd[L], e0[L], e1[L];
    for (int l = 0; l < L; ++l) {
        for (int k = 0; k < 4; ++k)
            m[l][k] = msg[l][k];
        abcd[l] = from.abcd;
        e0[l] = from.e;
        e1[l] = _mm_setzero_si128();
    }
    (niLanes<G, L>(abcd, e0, e1, m), ...);
    // After group 19, e0 holds a copy of abcd from before its last rounds.
    for (int l = 0; l < L; ++l)
        s[l] = {_mm_add_epi32(abcd[l], from.abcd), _mm_sha1nexte_epu32(e0[l], from.e)};
}

__attribute__((target("sha,sse4.1"))) NiState toNi(const State& h) {
    return {_mm_set_epi32(static_cast<int>(h[0]), static_cast<int>(h[1]), static_cast<int>(h[2]),
                          static_cast<int>(h[3])),
            _mm_set_epi32(static_cast<int>(h[4]), 0, 0, 0)};
}

__attribute__((target("sha,sse4.1"))) State fromNi(__m128i abcd, __m128i e) {
    return {static_cast<std::uint32_t>(_mm_extract_epi32(abcd, 3)),
            static_cast<std::uint32_t>(_mm_extract_epi32(abcd, 2)),
            static_cast<std::uint32_t>(_mm_extract_epi32(abcd, 1)),
            static_cast<std::uint32_t>(_mm_extract_epi32(abcd, 0)),
            static_cast<std::uint32_t>(_mm_extract_epi32(e, 3))};
}

// U_2 ... U_n of L output blocks at once, folded into t[0..L).
template <int L>
__attribute__((target("sha,sse4.1"))) void iterateNi(const PadStates& pads, const State* u1,
                                                     std::uint32_t iterations, State* t) {
    const NiState inner = toNi(pads.inner), outer = toNi(pads.outer);
    // The digest fills words 0-4 of the next block: a b c d, then e followed
    // by the padding bit; words 6-14 are zero and word 15 the bit length.
    const __m128i padWord = _mm_set_epi32(0, static_cast<int>(0x80000000u), 0, 0);
    const __m128i zero = _mm_setzero_si128();
    const __m128i length = _mm_set_epi32(0, 0, 0, static_cast<int>(kInnerLengthBits));
    const __m128i eMask = _mm_set_epi32(-1, 0, 0, 0);
    constexpr auto groups = std::make_integer_sequence<int, 20>{};
    NiState u[L], acc[L];
    for (int l = 0; l < L; ++l)
        acc[l] = u[l] = toNi(u1[l]);
    for (std::uint32_t i = 1; i < iterations; ++i) {
        for (const NiState* pad : {&inner, &outer}) {
            __m128i m[L][4];
            for (int l = 0; l < L; ++l) {
                m[l][0] = u[l].abcd;
                m[l][1] = _mm_or_si128(_mm_and_si128(u[l].e, eMask), padWord);
                m[l][2] = zero;
                m[l][3] = length;
            }
            niCompress<L>(u, *pad, m, groups);
        }
        for (int l = 0; l < L; ++l)
            acc[l] = {_mm_xor_si128(acc[l].abcd, u[l].abcd), _mm_xor_si128(acc[l].e, u[l].e)};
    }
    for (int l = 0; l < L; ++l)
        t[l] = fromNi(acc[l].abcd, acc[l].e);
}

#endif

// U_1 = HMAC(password, salt || INT(index)) as digest words.
State firstU(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
             std::uint32_t index) {
    std::vector<std::uint8_t> message(salt.begin(), salt.end());
    for (int shift = 24; shift >= 0; shift -= 8)
        message.push_back(static_cast<std::uint8_t>(index >> shift));
    std::uint8_t digest[20];
    unsigned int n = 0;
    HMAC(EVP_sha1(), password.data(), static_cast<int>(password.size()), message.data(),
         message.size(), digest, &n);
    State u;
    for (int k = 0; k < 5; ++k)
        u[k] = static_cast<std::uint32_t>(digest[4 * k]) << 24 |
               static_cast<std::uint32_t>(digest[4 * k + 1]) << 16 |
               static_cast<std::uint32_t>(digest[4 * k + 2]) << 8 | digest[4 * k + 3];
    OPENSSL_cleanse(digest, sizeof digest);
    return u;
}

void storeBlock(const State& t, std::uint8_t* out) {
    for (int k = 0; k < 5; ++k)
        for (int b = 0; b < 4; ++b)
            out[4 * k + b] = static_cast<std::uint8_t>(t[k] >> (24 - 8 * b));
}

// T_i = U_1 XOR ... XOR U_iterations for `count` (1 or 2) output blocks from
// `first` on, written at `out` (20 bytes each).
void outputBlocks(std::span<const std::uint8_t> password, const PadStates& pads,
                  std::span<const std::uint8_t> salt, std::uint32_t iterations, std::uint32_t first,
                  int count, bool useNi, std::uint8_t* out) {
    State u[2] = {}, t[2] = {};
    for (int l = 0; l < count; ++l)
        u[l] = firstU(password, salt, first + static_cast<std::uint32_t>(l));
#ifdef PLYSCOPE_HAVE_SHA_NI
    if (useNi && count == 2)
        iterateNi<2>(pads, u, iterations, t);
    else if (useNi)
        iterateNi<1>(pads, u, iterations, t);
    else
#endif
        for (int l = 0; l < count; ++l) {
            t[l] = u[l];
            iteratePortable(pads, u[l], iterations, t[l]);
        }
    (void)useNi;
    for (int l = 0; l < count; ++l)
        storeBlock(t[l], out + 20 * l);
    OPENSSL_cleanse(u, sizeof u);
    OPENSSL_cleanse(t, sizeof t);
}

void derive(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
            std::uint32_t iterations, std::span<std::uint8_t> out, bool useNi) {
    if (out.empty())
        return;
    iterations = std::max<std::uint32_t>(iterations, 1);
    PadStates pads = padStates(password);
    const std::uint32_t blocks = static_cast<std::uint32_t>((out.size() + 19) / 20);
    std::vector<std::uint8_t> t(20 * static_cast<size_t>(blocks));
    {
        // Each output block on a core of its own; where cores are short and
        // the SHA instructions are there, two blocks share one thread
        // interleaved. The first unit of work runs on this thread.
        const bool share = useNi && std::thread::hardware_concurrency() < blocks;
        const std::uint32_t perUnit = share ? 2 : 1;
        auto unit = [&](std::uint32_t b) {
            const int count = static_cast<int>(std::min(perUnit, blocks - b));
            outputBlocks(password, pads, salt, iterations, b + 1, count, useNi,
                         t.data() + 20 * static_cast<size_t>(b));
        };
        std::vector<std::jthread> workers;
        for (std::uint32_t b = perUnit; b < blocks; b += perUnit)
            workers.emplace_back(unit, b);
        unit(0);
    }
    std::copy_n(t.begin(), out.size(), out.begin());
    OPENSSL_cleanse(t.data(), t.size());
    OPENSSL_cleanse(&pads, sizeof pads);
}

} // namespace

void pbkdf2_hmac_sha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                      std::uint32_t iterations, std::span<std::uint8_t> out) {
#ifdef PLYSCOPE_HAVE_SHA_NI
    static const bool useNi = cpuHasShaNi();
#else
    constexpr bool useNi = false;
#endif
    derive(password, salt, iterations, out, useNi);
}

void detail::pbkdf2_hmac_sha1_portable(std::span<const std::uint8_t> password,
                                       std::span<const std::uint8_t> salt, std::uint32_t iterations,
                                       std::span<std::uint8_t> out) {
    derive(password, salt, iterations, out, false);
}

} // namespace plyscope::project

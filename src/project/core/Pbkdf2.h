#pragma once
// PBKDF2 (RFC 8018) with HMAC-SHA1, byte for byte what OpenSSL's
// PKCS5_PBKDF2_HMAC(..., EVP_sha1(), ...) gives, made fast for the sealed
// text's millions of iterations: the HMAC inner and outer pad states are
// computed once, every later iteration is two SHA-1 block compressions of a
// pre-padded block kept in registers (with the CPU's SHA instructions when it
// has them), and the output blocks run on threads of their own.
//
// Pure; any thread may call it.
#include <cstddef>
#include <cstdint>
#include <span>

namespace plyscope::project {

void pbkdf2_hmac_sha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                      std::uint32_t iterations, std::span<std::uint8_t> out);

namespace detail {
// The same without the SHA instructions, so that tests cover the path that
// CPUs without them take.
void pbkdf2_hmac_sha1_portable(std::span<const std::uint8_t> password,
                               std::span<const std::uint8_t> salt, std::uint32_t iterations,
                               std::span<std::uint8_t> out);
} // namespace detail

} // namespace plyscope::project

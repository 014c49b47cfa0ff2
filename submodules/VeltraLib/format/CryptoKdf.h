#pragma once

// Internal to the cryptography layer: the password-based key derivation and
// the fingerprint that keys the process-wide key cache.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace orvik::crypto_detail {

// Salt used when the caller's salt is empty, so that an empty salt still
// derives a key distinct from unsalted PBKDF2.
inline constexpr char DEFAULT_SALT[] = "quilt::morvex::halpen";

using fingerprint_t = std::array<unsigned char, 32>;

// PBKDF2 with HMAC-SHA-256 into `out` (`length` bytes); false on a library
// failure. The salt is used as given (no default applied here).
bool pbkdf2Sha256(const std::string& password, const std::string& salt, int32_t iterations,
                  unsigned char* out, size_t length);

// SHA-256 over key bits, iteration count, password and salt lengths (all
// little-endian), the password and the salt. False on a digest failure.
bool keyFingerprint(uint32_t bits, int32_t iterations, const std::string& password, const std::string& salt,
                    fingerprint_t& out);

}  // namespace orvik::crypto_detail

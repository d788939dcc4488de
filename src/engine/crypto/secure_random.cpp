/*
 * Fills buffers from OpenSSL's random generator and turns a failure into an exception.
 */
#include "engine/crypto/secure_random.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>

#include "engine/crypto/crypto_error.h"

namespace engine {

void FillSecureRandom(std::span<std::uint8_t> bytes) {
  while (!bytes.empty()) {
    // RAND_bytes takes its length as an int, so larger buffers are filled in several calls.
    std::size_t chunk = std::min<std::size_t>(bytes.size(), INT_MAX);
    if (RAND_bytes(bytes.data(), static_cast<int>(chunk)) != 1) throw CryptoError("the secure random source failed");
    bytes = bytes.subspan(chunk);
  }
}

Bytes SecureRandomBytes(std::size_t count) {
  Bytes bytes(count);
  FillSecureRandom(bytes);
  return bytes;
}

}  // namespace engine

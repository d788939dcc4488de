/*
 * Hashes a byte range with OpenSSL's one-shot digest call, throwing if it fails or reports a
 * length other than 32.
 */
#include "engine/crypto/sha256.h"

#include <openssl/evp.h>

#include "engine/crypto/crypto_error.h"

namespace engine {

Sha256Digest Sha256(ByteView data) {
  Sha256Digest digest{};
  unsigned int length = 0;
  if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
      length != digest.size()) {
    throw CryptoError("SHA-256 failed");
  }
  return digest;
}

}  // namespace engine

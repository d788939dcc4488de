/*
 * Derives a key of the requested length from a password and salt with OpenSSL's PBKDF2 over
 * HMAC-SHA1, throwing CryptoError for arguments out of range.
 */
#include "engine/crypto/pbkdf2.h"

#include <openssl/evp.h>

#include <climits>

#include "engine/crypto/crypto_error.h"

namespace engine {

Bytes Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t length) {
  if (iterations < 1) throw CryptoError("PBKDF2 needs at least one iteration");
  if (length < 1 || length > INT_MAX) throw CryptoError("PBKDF2 key length is out of range");
  // OpenSSL takes these lengths as int, so they are checked before the casts below could change
  // them.
  if (password.size() > INT_MAX || salt.size() > INT_MAX) throw CryptoError("PBKDF2 input is too long");
  Bytes key(length);
  if (PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(password.data()), static_cast<int>(password.size()),
                             salt.data(), static_cast<int>(salt.size()), iterations, static_cast<int>(length),
                             key.data()) != 1) {
    throw CryptoError("PBKDF2 failed");
  }
  return key;
}

}  // namespace engine

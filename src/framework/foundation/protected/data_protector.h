#pragma once

#include <cstdint>

#include "engine/crypto/aes256_cbc.h"
#include "engine/crypto/bytes.h"

namespace orvix {

// The cipher behind the protected values: every number is enciphered as one whole message from the same vector,
// so equal values give equal ciphertext in every holder and every run. The ciphertext is part of the save format.
class DataProtector {
 public:
  // Throws engine::CryptoError unless the key has 32 bytes and the vector 16.
  DataProtector(engine::ByteView key, engine::ByteView iv);

  engine::Bytes Encrypt(std::int32_t value);
  engine::Bytes Encrypt(std::int64_t value);
  engine::Bytes Encrypt(double value);

  // Throw engine::CryptoError for bytes that are not a ciphertext of this key: a length that is not a positive
  // multiple of 16, padding that does not check, or a plaintext too short for the value.
  std::int32_t DecryptToInt(engine::ByteView bytes);
  std::int64_t DecryptToLong(engine::ByteView bytes);
  double DecryptToDouble(engine::ByteView bytes);

 private:
  engine::Bytes Decrypt(engine::ByteView bytes, std::size_t valueSize);

  engine::Aes256Cbc aes_;
  engine::Bytes iv_;
};

}  // namespace orvix

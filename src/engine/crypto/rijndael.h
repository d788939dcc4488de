#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/crypto/bytes.h"

namespace engine {

// Rijndael with a 256-bit key, written here because cipher libraries offer only its 128-bit-block subset (AES).
// The default 256-bit block runs 8 columns through 14 rounds with row shifts 1, 3 and 4; a 128-bit block gives
// AES-256. Stateless after construction, so one instance may serve any number of messages and threads.
class Rijndael {
 public:
  static constexpr std::size_t kKeySize = 32;

  // Throws CryptoError unless the key has 32 bytes and the block size is 32 or 16.
  explicit Rijndael(ByteView key, std::size_t blockSize = 32);

  std::size_t BlockSize() const { return columns_ * 4; }

  // One block in place; throws CryptoError for a span of another size.
  void EncryptBlock(std::span<std::uint8_t> block) const;
  void DecryptBlock(std::span<std::uint8_t> block) const;

  // Cipher-block chaining with PKCS#7 padding, one whole message from a vector of one block.
  Bytes EncryptCbc(ByteView iv, ByteView plaintext) const;
  // Throws CryptoError for a vector of another size, a length that is not a positive multiple of the block, or
  // padding that does not check (a wrong key or damaged data).
  Bytes DecryptCbc(ByteView iv, ByteView ciphertext) const;

 private:
  void CheckBlock(std::size_t size, const char* what) const;

  std::size_t columns_;
  std::vector<std::uint8_t> roundKeys_;
};

}  // namespace engine

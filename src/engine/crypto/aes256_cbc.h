#pragma once

#include <memory>

#include "engine/crypto/bytes.h"

namespace engine {

// AES with a 256-bit key in cipher-block chaining with PKCS#7 padding. Each call enciphers or deciphers one whole
// message from the given 16-byte vector. The key schedule is made once, so a holder that enciphers often keeps one.
// Not for use from two threads at once.
class Aes256Cbc {
 public:
  static constexpr std::size_t kKeySize = 32;
  static constexpr std::size_t kBlockSize = 16;

  // Throws CryptoError unless the key has 32 bytes.
  explicit Aes256Cbc(ByteView key);
  ~Aes256Cbc();
  Aes256Cbc(Aes256Cbc&&) noexcept;
  Aes256Cbc& operator=(Aes256Cbc&&) noexcept;

  // A whole number of blocks, one more than the plaintext fills.
  Bytes Encrypt(ByteView iv, ByteView plaintext);
  // Throws CryptoError for a vector of another size, a length that is not a positive multiple of 16, or padding that
  // does not check (a wrong key or damaged data).
  Bytes Decrypt(ByteView iv, ByteView ciphertext);

 private:
  struct Contexts;
  std::unique_ptr<Contexts> contexts_;
};

}  // namespace engine

/*
 * Fills the last block before a block cipher runs and strips that filler afterwards, checking each
 * filler byte.
 */
#include "engine/crypto/pkcs7.h"

#include "engine/crypto/crypto_error.h"

namespace engine {

Bytes PadPkcs7(ByteView data, std::size_t blockSize) {
  // The count is never 0: with 16-byte blocks, 13 bytes gain 3 and 16 gain 16, so the last byte
  // always tells how much to remove.
  std::size_t count = blockSize - data.size() % blockSize;
  Bytes padded(data.begin(), data.end());
  padded.insert(padded.end(), count, static_cast<std::uint8_t>(count));
  return padded;
}

Bytes UnpadPkcs7(ByteView data, std::size_t blockSize) {
  if (data.empty() || data.size() % blockSize != 0) {
    throw CryptoError("ciphertext length is not a positive multiple of the block size");
  }
  std::size_t count = data.back();
  bool valid = count >= 1 && count <= blockSize;
  for (std::size_t i = 1; valid && i <= count; ++i) valid = data[data.size() - i] == count;
  if (!valid) throw CryptoError("bad padding after deciphering: wrong key or damaged data");
  return Bytes(data.begin(), data.end() - static_cast<std::ptrdiff_t>(count));
}

}  // namespace engine

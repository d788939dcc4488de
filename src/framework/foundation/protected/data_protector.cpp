#include "framework/foundation/protected/data_protector.h"

#include <bit>
#include <cstring>

#include "engine/crypto/crypto_error.h"

namespace orvix {
namespace {

template <typename U>
engine::Bytes LittleEndianBytes(U bits) {
  engine::Bytes bytes(sizeof(U));
  for (std::size_t i = 0; i < sizeof(U); ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  return bytes;
}

template <typename U>
U ReadLittleEndian(const engine::Bytes& bytes) {
  U bits = 0;
  for (std::size_t i = 0; i < sizeof(U); ++i) bits |= static_cast<U>(bytes[i]) << (8 * i);
  return bits;
}

}  // namespace

DataProtector::DataProtector(engine::ByteView key, engine::ByteView iv) : aes_(key), iv_(iv.begin(), iv.end()) {
  if (iv_.size() != engine::Aes256Cbc::kBlockSize) throw engine::CryptoError("the vector must hold 16 bytes");
}

engine::Bytes DataProtector::Encrypt(std::int32_t value) {
  return aes_.Encrypt(iv_, LittleEndianBytes(static_cast<std::uint32_t>(value)));
}

engine::Bytes DataProtector::Encrypt(std::int64_t value) {
  return aes_.Encrypt(iv_, LittleEndianBytes(static_cast<std::uint64_t>(value)));
}

engine::Bytes DataProtector::Encrypt(double value) {
  return aes_.Encrypt(iv_, LittleEndianBytes(std::bit_cast<std::uint64_t>(value)));
}

std::int32_t DataProtector::DecryptToInt(engine::ByteView bytes) {
  return static_cast<std::int32_t>(ReadLittleEndian<std::uint32_t>(Decrypt(bytes, 4)));
}

std::int64_t DataProtector::DecryptToLong(engine::ByteView bytes) {
  return static_cast<std::int64_t>(ReadLittleEndian<std::uint64_t>(Decrypt(bytes, 8)));
}

double DataProtector::DecryptToDouble(engine::ByteView bytes) {
  return std::bit_cast<double>(ReadLittleEndian<std::uint64_t>(Decrypt(bytes, 8)));
}

engine::Bytes DataProtector::Decrypt(engine::ByteView bytes, std::size_t valueSize) {
  engine::Bytes plain = aes_.Decrypt(iv_, bytes);
  // A valid message of the wrong kind (an int's 4 bytes read as a long) must not read past its end.
  if (plain.size() < valueSize) throw engine::CryptoError("the protected value is too short for its type");
  return plain;
}

}  // namespace orvix

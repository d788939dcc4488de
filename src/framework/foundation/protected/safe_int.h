#pragma once

#include <cstdint>

#include "framework/foundation/protected/safe_value_codec.h"

namespace orvix {

// A protected holder of a signed 32-bit integer (see SafeValue).
class SafeInt : public SafeValue {
 public:
  SafeInt() : SafeInt(0) {}
  explicit SafeInt(std::int32_t value) { SetValue(value); }

  // Throws engine::CryptoError when the bytes are not a ciphertext of the build's key.
  std::int32_t Value() const { return Protector().DecryptToInt(bytes_); }
  void SetValue(std::int32_t value) { bytes_ = Protector().Encrypt(value); }
};

}  // namespace orvix

template <>
struct engine::FieldCodec<orvix::SafeInt> {
  static void Read(const Value& value, orvix::SafeInt& out, LoadContext& context) {
    orvix::ReadSafeValue(value, out, context);
  }
  static Value Write(const orvix::SafeInt& in, SaveContext& context) {
    return context.InClear() ? Value(in.Value()) : orvix::WriteSafeValue(in);
  }
};

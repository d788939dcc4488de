#pragma once

#include <cstdint>

#include "framework/foundation/protected/safe_value_codec.h"

namespace orvix {

// A protected holder of a signed 64-bit integer (see SafeValue).
class SafeLong : public SafeValue {
 public:
  SafeLong() : SafeLong(0) {}
  explicit SafeLong(std::int64_t value) { SetValue(value); }

  // Throws engine::CryptoError when the bytes are not a ciphertext of the build's key.
  std::int64_t Value() const { return Protector().DecryptToLong(bytes_); }
  void SetValue(std::int64_t value) { bytes_ = Protector().Encrypt(value); }
};

}  // namespace orvix

template <>
struct engine::FieldCodec<orvix::SafeLong> {
  static void Read(const Value& value, orvix::SafeLong& out, LoadContext& context) {
    orvix::ReadSafeValue(value, out, context);
  }
  static Value Write(const orvix::SafeLong& in, SaveContext& context) {
    return context.InClear() ? Value(in.Value()) : orvix::WriteSafeValue(in);
  }
};

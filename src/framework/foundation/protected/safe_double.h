#pragma once

#include <cstdint>

#include "framework/foundation/protected/safe_value_codec.h"

namespace orvix {

// A protected holder of a double (see SafeValue).
class SafeDouble : public SafeValue {
 public:
  SafeDouble() : SafeDouble(0) {}
  explicit SafeDouble(double value) { SetValue(value); }

  // Throws engine::CryptoError when the bytes are not a ciphertext of the build's key.
  double Value() const { return Protector().DecryptToDouble(bytes_); }
  void SetValue(double value) { bytes_ = Protector().Encrypt(value); }
};

}  // namespace orvix

template <>
struct engine::FieldCodec<orvix::SafeDouble> {
  static void Read(const Value& value, orvix::SafeDouble& out, LoadContext& context) {
    orvix::ReadSafeValue(value, out, context);
  }
  static Value Write(const orvix::SafeDouble& in, SaveContext& context) {
    return context.InClear() ? Value(in.Value()) : orvix::WriteSafeValue(in);
  }
};

#pragma once

#include <memory>

#include "engine/crypto/bytes.h"
#include "framework/foundation/protected/data_protector.h"

namespace orvix {

// The base of the number holders that never keep their number in plain form: only the ciphertext in `bytes` is
// held (and saved); every read deciphers it and every write enciphers again. Copies share no cipher state.
class SafeValue {
 public:
  const engine::Bytes& Bytes() const { return bytes_; }
  // A holder rebuilt from saved bytes; the value is checked only when read.
  void SetBytes(engine::Bytes bytes) { bytes_ = std::move(bytes); }

  // Makes the holder's cipher on its first use, from the build's fixed key and vector.
  void InitAes() const;

 protected:
  SafeValue() = default;
  ~SafeValue() = default;
  SafeValue(const SafeValue& other) : bytes_(other.bytes_) {}
  SafeValue& operator=(const SafeValue& other) {
    bytes_ = other.bytes_;
    return *this;
  }

  DataProtector& Protector() const {
    InitAes();
    return *dataProtector_;
  }

  engine::Bytes bytes_;

 private:
  mutable std::unique_ptr<DataProtector> dataProtector_;
};

}  // namespace orvix

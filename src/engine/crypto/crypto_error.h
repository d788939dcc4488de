#pragma once

#include <stdexcept>

namespace engine {

// Raised for bad keys, damaged ciphertext, bad encodings and failures of the cipher library.
class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine

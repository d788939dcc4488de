#pragma once

#include <stdexcept>

namespace orvix {

// A typed value asked for a kind it does not hold.
class InvalidCastError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orvix

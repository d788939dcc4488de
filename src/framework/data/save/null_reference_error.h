#pragma once

#include <stdexcept>

namespace orvix {

// A look-up that a caller promised would find something found nothing: a programming error.
class NullReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace orvix

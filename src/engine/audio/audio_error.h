#pragma once

#include <stdexcept>

namespace engine {

// A clip, sound database or mixer layout that cannot be loaded.
class AudioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine

#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/task.h"
#include "engine/core/value.h"

namespace services {

// A server function refused a call, failed, or could not be reached.
class CallableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The backend's server functions, called by name with a map of named fields; the answer is the function's data.
class CallableFunctions {
 public:
  virtual ~CallableFunctions() = default;

  // Finishes on the main thread in a later frame; fails with CallableError.
  virtual engine::Task<engine::Value> Call(std::string name, engine::Value data) = 0;
};

}  // namespace services

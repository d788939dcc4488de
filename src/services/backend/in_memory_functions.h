#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "services/backend/callable_functions.h"

namespace services {

// Server functions answered in memory by handlers registered under their names: the offline stand-in and the
// tests' server. A function without a handler is not found; a handler that throws fails the call.
class InMemoryFunctions : public CallableFunctions {
 public:
  using Handler = std::function<engine::Value(const engine::Value& data)>;

  engine::Task<engine::Value> Call(std::string name, engine::Value data) override;

  // Replaces the handler of that name.
  void Register(std::string name, Handler handler) { handlers_[std::move(name)] = std::move(handler); }

  // Every call made, in order: the function's name and its data.
  std::vector<std::pair<std::string, engine::Value>> calls;
  // When set, every call fails as with no connection.
  bool unreachable = false;

 private:
  std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace services

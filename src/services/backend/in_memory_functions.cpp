#include "services/backend/in_memory_functions.h"

#include "services/backend/answer_later.h"

namespace services {

engine::Task<engine::Value> InMemoryFunctions::Call(std::string name, engine::Value data) {
  calls.emplace_back(name, data);
  return AnswerLater<engine::Value>([this, name, data] {
    if (unreachable) throw CallableError("UNAVAILABLE: the server cannot be reached");
    auto found = handlers_.find(name);
    if (found == handlers_.end()) throw CallableError("NOT_FOUND: no function " + name);
    Handler handler = found->second;
    try {
      return handler(data);
    } catch (const CallableError&) {
      throw;
    } catch (const std::exception& error) {
      throw CallableError(std::string("INTERNAL: ") + error.what());
    }
  });
}

}  // namespace services

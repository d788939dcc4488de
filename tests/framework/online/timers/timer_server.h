#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/value.h"
#include "framework/startup/global_config.h"
#include "framework/startup/profile_config.h"
#include "services/backend/backend.h"
#include "services/backend/in_memory_functions.h"

namespace testing_support {

// A server of timers for the tests: each function answers what the test put in place, as JSON text. Made
// after the process state is reset, since it installs itself as the backend.
struct TimerServer {
  TimerServer() : functions(services::InstallInMemoryBackend().functions) {}

  void Answer(const std::string& function, std::string json) {
    functions->Register(function, [json](const engine::Value&) { return engine::Value(json); });
  }
  int CallsOf(const std::string& function) const {
    int count = 0;
    for (const auto& [name, data] : functions->calls) count += name == function ? 1 : 0;
    return count;
  }

  std::shared_ptr<services::InMemoryFunctions> functions;
};

// Selects a build profile with the server timers on or off.
inline void UseServerTimers(bool on) {
  auto profile = std::make_shared<orvix::ProfileConfig>("Test");
  profile->syncDate = on;
  orvix::GlobalConfig::Ins()->SetSelectedProfile(profile);
}

}  // namespace testing_support

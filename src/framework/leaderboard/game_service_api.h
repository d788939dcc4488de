#pragma once

#include <string>

#include "engine/core/task.h"
#include "framework/online/rest/rest_api.h"
#include "framework/startup/global_config.h"

namespace orvix {

// Plain reads of the game service ("/get/geo", "/igp/game-selections"): the reply parsed into T. A failure
// reaches the awaiting caller as the REST client's error.
class GameServiceAPI {
 public:
  template <typename T>
  static engine::Task<T> Get(std::string request);
};

template <typename T>
engine::Task<T> GameServiceAPI::Get(std::string request) {
  std::string url = GlobalConfig::Ins()->GameServiceURL() + request;
  co_return co_await RestAPI::GET<T>(std::move(url), {});
}

}  // namespace orvix

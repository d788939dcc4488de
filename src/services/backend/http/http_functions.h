#pragma once

#include <memory>

#include "services/backend/callable_functions.h"
#include "services/backend/http/server_connection.h"

namespace services::http {

// The game server's functions, called by the signed-in player.
class HttpFunctions : public CallableFunctions {
 public:
  explicit HttpFunctions(std::shared_ptr<ServerConnection> connection) : connection_(std::move(connection)) {}

  engine::Task<engine::Value> Call(std::string name, engine::Value data) override;

 private:
  std::shared_ptr<ServerConnection> connection_;
};

}  // namespace services::http

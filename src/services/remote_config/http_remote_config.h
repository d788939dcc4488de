#pragma once

#include <memory>

#include "services/remote_config/local_remote_config.h"

namespace services::http {
class ServerConnection;
}

namespace services {

// The remote configuration of the game server (its editable file): a fetch asks the server, and what it activated
// is kept in the data folder, so that a launch with the server down reads the values of the last fetch.
class HttpRemoteConfig : public LocalRemoteConfig {
 public:
  HttpRemoteConfig(std::shared_ptr<http::ServerConnection> connection, std::filesystem::path storePath);

 protected:
  engine::Task<engine::Value> FetchValues() const override;

 private:
  std::shared_ptr<http::ServerConnection> connection_;
};

}  // namespace services

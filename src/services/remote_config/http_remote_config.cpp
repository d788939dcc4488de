/*
 * Asks the game server for its configuration with a GET of /config and hands the object under
 * "values" to the fetch of the base class, which turns it into texts, activates it and stores it.
 */
#include "services/remote_config/http_remote_config.h"

#include "services/backend/http/server_connection.h"

namespace services {
namespace {

engine::Task<engine::Value> ValuesOf(std::shared_ptr<http::ServerConnection> connection) {
  engine::Value reply = co_await connection->Send(engine::HttpMethod::Get, "/config");
  const engine::Value* values = reply.Find("values");
  if (!values || !values->IsObject()) throw std::runtime_error("the server's configuration has no values");
  co_return *values;
}

}  // namespace

HttpRemoteConfig::HttpRemoteConfig(std::shared_ptr<http::ServerConnection> connection, std::filesystem::path storePath)
    : LocalRemoteConfig({}, std::move(storePath)), connection_(std::move(connection)) {}

// The coroutine gets its own reference to the connection, so the request does not depend on this
// object staying alive.
engine::Task<engine::Value> HttpRemoteConfig::FetchValues() const { return ValuesOf(connection_); }

}  // namespace services

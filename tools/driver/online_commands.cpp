// What the game knows of its server: `remote KEY` reads a remote configuration value as the game reads it, and
// `online` tells who is signed in and how many document writes still wait for the server.

#include "app/online_setup.h"
#include "driver.h"
#include "services/remote_config/remote_config_service.h"

namespace driver {

Answer Driver::Remote(const Arguments& arguments) {
  if (arguments.size() != 1) return Answer::Fail("usage: remote KEY");
  Answer answer;
  std::optional<services::RemoteConfigValue> value = services::RemoteConfigBackend().GetValue(arguments[0]);
  answer.members["value"] = value ? engine::Value(value->AsString()) : engine::Value();
  return answer;
}

Answer Driver::Online(const Arguments& arguments) {
  if (!arguments.empty()) return Answer::Fail("usage: online");
  const services::http::HttpBackend* backend = app::ServerBackend();
  if (!backend) return Answer::Fail("the game plays offline");
  Answer answer;
  std::optional<services::BackendUser> user = backend->accounts->CurrentUser();
  answer.members["user"] = user ? engine::Value(user->userId) : engine::Value();
  answer.members["pending"] = static_cast<std::int64_t>(backend->documents->PendingWrites());
  return answer;
}

}  // namespace driver

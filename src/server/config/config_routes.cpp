#include "server/config/config_routes.h"

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>

namespace server {
namespace {

using Json = nlohmann::ordered_json;

// Reads the file; a missing or broken one gives no values and a warning (once, until the problem changes).
class RemoteConfig {
 public:
  explicit RemoteConfig(std::filesystem::path file) : file_(std::move(file)) {}

  Json Values() {
    if (file_.empty()) return Json::object();
    std::ifstream in(file_);
    if (!in) return Warn(fmt::format("the remote configuration {} cannot be read", file_.string()));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Json values = Json::parse(text, nullptr, false);
    if (values.is_discarded() || !values.is_object()) {
      return Warn(fmt::format("the remote configuration {} is not a JSON object", file_.string()));
    }
    warned_.clear();
    return values;
  }

 private:
  Json Warn(const std::string& problem) {
    if (problem != warned_) std::cerr << "tilebasket-server: warning: " << problem << "; serving no values\n";
    warned_ = problem;
    return Json::object();
  }

  std::filesystem::path file_;
  std::string warned_;
};

}  // namespace

void RegisterConfigRoutes(ServerContext& context) {
  auto config = std::make_shared<RemoteConfig>(context.options.remoteConfigFile);
  context.Get("/config", [config](const httplib::Request&, httplib::Response& response) {
    ReplyJson(response, {{"values", config->Values()}});
  });
}

}  // namespace server

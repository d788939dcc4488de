#include "app/online_setup.h"

#include <memory>

#include "engine/core/process_reset.h"
#include "engine/device/data_directory.h"
#include "engine/scene/world.h"
#include "framework/startup/connectivity/internet_connection_watcher.h"
#include "framework/startup/global_config.h"

namespace app {
namespace {

// The device's side of the online game, beside the saved game.
constexpr const char* kOnlineFolder = "online";
// The boot's scene shows no connection popup: its status line speaks for it.
constexpr const char* kBootScene = "boot";

std::unique_ptr<services::http::HttpBackend>& Slot() {
  static engine::ProcessState<std::unique_ptr<services::http::HttpBackend>> slot;
  return slot.Get();
}

std::string WithoutTrailingSlash(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

// The gallery has no boot to sign its player in: it takes the server's addresses only.
void TurnOnlineSwitchesOn(const std::string& url, bool addressesOnly) {
  orvix::GlobalConfig* config = orvix::GlobalConfig::Ins();
  if (!config) return;
  // The tracking sink adds "/tracking/" itself.
  config->trackingServer = url;
  const std::shared_ptr<orvix::ProfileConfig>& profile = config->SelectedProfile();
  if (!profile) return;
  profile->leaderboardUrl = url;
  if (addressesOnly) return;
  profile->authenticateUser = true;
  profile->storeRemoteData = true;
  profile->syncDate = true;
  profile->syncArena = true;
}

}  // namespace

void ConnectToServer(const LaunchOptions& options) {
  if (!options.server || options.offline) return;
  std::string url = WithoutTrailingSlash(*options.server);
  TurnOnlineSwitchesOn(url, options.gallery);
  orvix::InternetConnectionWatcher::SetDefaultPingAddress(url + "/ping");
  // Online, the game watches its way to the server once a scene that can say it is lost has loaded.
  engine::World::Get().onSceneLoaded.Add([](const std::string& scene) {
    if (scene != kBootScene) orvix::InternetConnectionWatcher::Ins();
  });
  services::http::HttpBackendOptions backendOptions{url, engine::DataDirectory() / kOnlineFolder, options.link,
                                                    services::DeviceGameServices::SignsInBySettings()};
  Slot() = std::make_unique<services::http::HttpBackend>(services::http::InstallHttpBackend(backendOptions));
}

const services::http::HttpBackend* ServerBackend() { return Slot().get(); }

}  // namespace app

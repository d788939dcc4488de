#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "framework/data/singleton_component.h"

namespace orvix {

// The app-wide answer to whether the device is online. Two sources feed it: the platform's network reachability,
// read every few seconds, and a ping (a GET of a web page that answers quickly), sent periodically and on demand.
// A network that is reachable but lets nothing out makes the pings fail: after a ping failed with the network
// there, only a good ping turns the state online again, so the two events do not alternate. A ping that failed
// while there was no network at all holds nothing: the network's return turns the state online at once.
// Both timers run on scaled game time.
class InternetConnectionWatcher : public SingletonComponent<InternetConnectionWatcher> {
 public:
  static void Reflect(engine::TypeInfo<InternetConnectionWatcher>& type);

  // Raised when the state turns offline, and online; subscribe at any time, before the watcher exists too.
  static engine::Event<>& OnNoConnection();
  static engine::Event<>& OnHaveConnection();

  // Pings now (making the watcher when needed) and restarts the periodic interval: true when online.
  static engine::Task<bool> CheckInternet();

  // Whether any network is there at all; until the platform installs a reader the device counts as reachable.
  static void SetReachabilityReader(std::function<bool()> reader);
  // The page a watcher pings when its own `pingAddress` is empty (the game server's ping, say).
  static void SetDefaultPingAddress(std::string address);

  bool HaveInternet() const { return haveInternet_; }

  void OnCreate() override;
  void LateUpdate() override;

  float pingInterval = 5;
  float checkReachableInterval = 2;
  // The page pinged; an empty address counts as online without a request.
  std::string pingAddress;
  // Seconds of one ping before it counts as failed.
  int pingTimeoutSeconds = 10;
  double checkByPingTime = 0;
  double internetReachableCheckingTime = 0;

 private:
  static engine::Task<bool> Ping(engine::Handle<InternetConnectionWatcher> watcher);
  void ApplyReachability(bool reachable);
  void ApplyPing(bool online);
  void SetHaveInternet(bool online);

  bool haveInternet_ = true;
  bool lastReachable_ = true;
  bool lastPingFailed_ = false;
};

}  // namespace orvix

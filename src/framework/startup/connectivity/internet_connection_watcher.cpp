/*
 * Keeps one online state from two sources and raises an event when it flips. LateUpdate reads the
 * reachability and sends a ping, each on its own timer, and both results end in SetHaveInternet,
 * the one place that changes the state. CheckInternet sends the same ping on demand and returns
 * its result to the caller. The events, the reader and the default address live outside the
 * component, so they can be set before a watcher exists; a process reset clears them.
 */
#include "framework/startup/connectivity/internet_connection_watcher.h"

#include <exception>

#include "engine/core/process_reset.h"
#include "engine/core/time.h"
#include "engine/net/http_task.h"
#include "engine/runtime/services.h"

namespace orvix {
namespace {

// The page limits how often it answers; a refusal on those grounds still proves the way out.
constexpr int kTooManyRequests = 429;

struct ConnectionEvents {
  engine::Event<> noConnection;
  engine::Event<> haveConnection;
  std::function<bool()> reachability;
  std::string defaultPingAddress;
};

ConnectionEvents& Events() {
  static ConnectionEvents events;
  // This static's initialiser runs once, on the first call, so the reset step is added a single
  // time however often the events are asked for.
  static const bool resets = [] {
    engine::AddProcessResetStep([] {
      events.noConnection.Clear();
      events.haveConnection.Clear();
      events.reachability = nullptr;
      events.defaultPingAddress.clear();
    });
    return true;
  }();
  (void)resets;
  return events;
}

bool ReadReachability() {
  const auto& reader = Events().reachability;
  return !reader || reader();
}

}  // namespace

void InternetConnectionWatcher::Reflect(engine::TypeInfo<InternetConnectionWatcher>& type) {
  type.Field("pingInterval", &InternetConnectionWatcher::pingInterval)
      .Field("checkReachableInterval", &InternetConnectionWatcher::checkReachableInterval)
      .Field("pingAddress", &InternetConnectionWatcher::pingAddress)
      .Field("pingTimeoutSeconds", &InternetConnectionWatcher::pingTimeoutSeconds);
}

engine::Event<>& InternetConnectionWatcher::OnNoConnection() { return Events().noConnection; }

engine::Event<>& InternetConnectionWatcher::OnHaveConnection() { return Events().haveConnection; }

void InternetConnectionWatcher::SetReachabilityReader(std::function<bool()> reader) {
  Events().reachability = std::move(reader);
}

engine::Task<bool> InternetConnectionWatcher::CheckInternet() {
  InternetConnectionWatcher* watcher = Ins();
  if (!watcher) return engine::Task<bool>::FromResult(true);
  return Ping(engine::Handle<InternetConnectionWatcher>(watcher));
}

void InternetConnectionWatcher::SetDefaultPingAddress(std::string address) {
  Events().defaultPingAddress = std::move(address);
}

void InternetConnectionWatcher::OnCreate() {
  // The default is copied here once, so a later change to it does not reach a watcher that already
  // exists.
  if (pingAddress.empty()) pingAddress = Events().defaultPingAddress;
  // Both timers start out due. With the default intervals and no ping on demand, a first
  // LateUpdate at second 100 reads and, if reachable, pings; the next read is due at 102 and the
  // next ping at 105.
  checkByPingTime = engine::time::Seconds();
  internetReachableCheckingTime = checkByPingTime;
}

void InternetConnectionWatcher::LateUpdate() {
  double now = engine::time::Seconds();
  if (internetReachableCheckingTime <= now) {
    internetReachableCheckingTime = now + checkReachableInterval;
    bool reachable = ReadReachability();
    ApplyReachability(reachable);
    if (!reachable) return;
  }
  if (checkByPingTime <= now) Ping(engine::Handle<InternetConnectionWatcher>(this));
}

engine::Task<bool> InternetConnectionWatcher::Ping(engine::Handle<InternetConnectionWatcher> watcher) {
  // The interval counts from the start of each ping, so a slow ping overlaps the next.
  watcher->checkByPingTime = engine::time::Seconds() + watcher->pingInterval;
  bool online = true;
  if (!watcher->pingAddress.empty()) {
    engine::HttpRequest request = engine::HttpRequest::Get(watcher->pingAddress);
    request.timeoutSeconds = watcher->pingTimeoutSeconds;
    try {
      engine::HttpResponse response = co_await engine::SendAsync(engine::Http(), std::move(request));
      online = response.Succeeded() || response.status == kTooManyRequests;
    } catch (const std::exception&) {
      online = false;
    }
  }
  // The watcher may have been destroyed while the request ran; the caller still gets the answer.
  if (InternetConnectionWatcher* alive = watcher.Get()) alive->ApplyPing(online);
  co_return online;
}

void InternetConnectionWatcher::ApplyReachability(bool reachable) {
  lastReachable_ = reachable;
  // Reachability cannot overrule a failed ping: the network may be there with no way out.
  if (reachable && lastPingFailed_) return;
  SetHaveInternet(reachable);
}

void InternetConnectionWatcher::ApplyPing(bool online) {
  // With lastReachable_ true a failed ping sets the flag; with lastReachable_ false it clears the
  // flag, even one set by an earlier ping.
  lastPingFailed_ = !online && lastReachable_;
  SetHaveInternet(online);
}

void InternetConnectionWatcher::SetHaveInternet(bool online) {
  // Repeated results stop here, so listeners hear changes only. As haveInternet_ starts true, a
  // device that is online from the start raises no event.
  if (online == haveInternet_) return;
  // Stored before the event is raised, so a listener that calls HaveInternet sees the new state.
  haveInternet_ = online;
  if (online) {
    OnHaveConnection().Raise();
  } else {
    OnNoConnection().Raise();
  }
}

}  // namespace orvix

#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "framework/tracking/tracking_vendor.h"

namespace orvix::tracking {

// A sink that writes what it is told into one journal shared by every instance, as "init 1", "event 1 name",
// "login 1 id" and "quit 1" with its id, and keeps the events it got.
class RecordingVendor : public TrackingVendor {
 public:
  static void Reflect(engine::TypeInfo<RecordingVendor>& type) { type.Base<TrackingVendor>(); }
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }

  void Init() override { Write("init"); }
  void OnEvent(const std::shared_ptr<TrackingEvent>& trackingEvent) override {
    Write("event", trackingEvent->Name());
    events.push_back(trackingEvent);
  }
  void OnApplicationQuit() override { Write("quit"); }
  void OnUserLogin(const std::string& authId) override { Write("login", authId); }

  std::vector<std::shared_ptr<TrackingEvent>> events;

 private:
  void Write(const std::string& what, const std::string& detail = "") {
    Journal().push_back(what + " " + std::to_string(id) + (detail.empty() ? "" : " " + detail));
  }
};

// A sink that fails on every event.
class FailingVendor : public TrackingVendor {
 public:
  static void Reflect(engine::TypeInfo<FailingVendor>& type) { type.Base<TrackingVendor>(); }
  void Init() override {}
  void OnEvent(const std::shared_ptr<TrackingEvent>&) override { throw std::runtime_error("sink is down"); }
};

// A record in the sinks' namespace that is not a sink.
struct NotAVendor {
  static void Reflect(engine::TypeInfo<NotAVendor>&) {}
};

inline void RegisterTestVendors() {
  engine::types::Register<RecordingVendor>("orvix.tracking.RecordingVendor");
  engine::types::Register<FailingVendor>("orvix.tracking.FailingVendor");
  engine::types::Register<NotAVendor>("orvix.tracking.NotAVendor");
}

}  // namespace orvix::tracking

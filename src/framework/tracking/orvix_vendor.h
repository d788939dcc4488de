#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "framework/online/rest/web_request_builder.h"
#include "framework/tracking/tracking_vendor.h"

namespace orvix::tracking {

// The app-open reply of the tracking server.
struct OpenAddReturn {
  static void Reflect(engine::TypeInfo<OpenAddReturn>& type);

  std::string message;
  std::string userID;
};

// The sink of the game's own tracking server: an app-open at start (whose reply names the tracking user), a
// sign-in, every event routed here, and an app-close with the day's average session length. Each report is one
// form POST, sent without waiting for it; the user id and the day's session statistics stay in the stored
// preferences.
class OrvixVendor : public TrackingVendor {
 public:
  static constexpr const char* openApp = "openApp/";
  static constexpr const char* userLogin = "userLogin/";
  static constexpr const char* closeApp = "closeApp/";
  static constexpr const char* kAdEvent = "adEvent";
  static constexpr const char* kAdType = "adType";
  static constexpr const char* kAdStatus = "adStatus";
  static constexpr const char* kShow = "show";
  static constexpr const char* kNoFill = "nofill";
  static constexpr const char* kIntersial = "intersial";
  static constexpr const char* kReward = "reward";
  static constexpr const char* kBanner = "banner";
  static constexpr const char* kNative = "native";
  static constexpr const char* kNO_FILL = "no_fill";

  // The stored preferences.
  static constexpr const char* kUserIdKey = "trackingUserId";
  static constexpr const char* kDateKey = "trackingDate";
  static constexpr const char* kLastSessionTimeKey = "trackingLastSessionTime";
  static constexpr const char* kPlayInDateCountKey = "trackingPlayInDateCount";
  static constexpr const char* kNeverWritten = "9999";

  static void Reflect(engine::TypeInfo<OrvixVendor>& type);
  static const std::map<std::string, std::string>& AdTypes();

  OrvixVendor();

  void Init() override;
  void OnUserLogin(const std::string& authId) override;
  void OnEvent(const std::shared_ptr<TrackingEvent>& trackingEvent) override;
  void OnApplicationQuit() override;

  // The request's own fields, then each default field whose key they lack. A null value is left out, so that the
  // rest of the report still goes.
  RequestMap CreateParams(const TrackingParameters& fields) const;

  RequestMap defaultParams;
  std::string userId;
  double initTimePoint = 0;
  float lastSessionTime = 0;
  int playInDateCount = 0;
  // Fixed at creation.
  std::string url;

 private:
  void StartDay();
  engine::Task<> OpenApp();
  void Post(const std::string& path, const TrackingParameters& fields);
};

}  // namespace orvix::tracking

/*
 * Turns hub calls into form posts to the tracking server and keeps the stored play statistics of
 * the day. Init must run first: it restores the user id and the day's figures, fills defaultParams
 * and then starts OpenApp, whose reply may replace the user id later. From there the reports go
 * through Post, which merges their fields with defaultParams in CreateParams and leaves the
 * request to Send. OnApplicationQuit closes the day's figures, counting from the moment Init
 * noted.
 */
#include "framework/tracking/orvix_vendor.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/preferences.h"
#include "framework/online/rest/rest_api.h"
#include "framework/startup/global_config.h"
#include "framework/ui/progress/ui_version_text.h"

namespace orvix::tracking {
namespace {

// The platform the app runs on, as the server's reports name it.
constexpr const char* kPlatformName = "Linux";

// A slash is added here, so the setting is expected without one at its end; a report's path then
// follows "/tracking/" directly.
std::string BaseUrl() {
  GlobalConfig* config = GlobalConfig::Ins();
  return (config ? config->trackingServer : std::string(GlobalConfig::kDefaultTrackingServer)) + "/tracking/";
}

std::string GameId() {
  GlobalConfig* config = GlobalConfig::Ins();
  return config ? config->gameId : std::string();
}

RequestValue ToRequestValue(const engine::Value& value) {
  switch (value.GetKind()) {
    case engine::Value::Kind::Null: return RequestValue();
    case engine::Value::Kind::Bool: return RequestValue(value.AsBool());
    case engine::Value::Kind::Int: return RequestValue(value.AsInt());
    case engine::Value::Kind::Float: return RequestValue(value.AsFloat());
    case engine::Value::Kind::String: return RequestValue(value.AsString());
    default: return RequestValue(engine::ToJson(value));
  }
}

// The fire-and-forget reports: a failure reaches the log only.
engine::Task<> Send(std::string url, WebForm form) {
  // Nobody awaits this task, so errors have to end here. The url and form are taken by value
  // because the caller's copies may be gone while the request is under way.
  try {
    co_await RestAPI::POST(std::move(url), std::move(form));
  } catch (const engine::TaskAbandoned&) {
    // The app quit with the report under way: it went out, and nobody is left to hear the answer.
  } catch (const std::exception& error) {
    engine::LogWarning("A tracking report was lost: {}", error.what());
  }
}

std::string EncodeDate(engine::DateTime date) { return std::to_string(date.Micros()); }

// Gives nothing for the never-written marker and for text that is not a number or does not fit 64
// bits; StartDay then begins a new day. The marker needs its own test, as "9999" would parse as a
// number.
std::optional<engine::DateTime> DecodeDate(const std::string& text) {
  if (text == OrvixVendor::kNeverWritten) return std::nullopt;
  try {
    return engine::DateTime::FromMicros(std::stoll(text));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

void OpenAddReturn::Reflect(engine::TypeInfo<OpenAddReturn>& type) {
  type.Field("message", &OpenAddReturn::message).Field("userID", &OpenAddReturn::userID);
}

void OrvixVendor::Reflect(engine::TypeInfo<OrvixVendor>& type) { type.Base<TrackingVendor>(); }

const std::map<std::string, std::string>& OrvixVendor::AdTypes() {
  static const std::map<std::string, std::string> types{
      {"native", kNative},         {"native_no_fill", kNative},   {"banner", kNative},
      {"banner_no_fill", kBanner}, {"interstitial", kIntersial},  {"interstitial_no_fill", kIntersial},
      {"rewarded", kReward},       {"rewarded_no_fill", kReward},
  };
  return types;
}

OrvixVendor::OrvixVendor() : url(BaseUrl()) {}

void OrvixVendor::Init() {
  engine::Preferences& prefs = engine::Preferences::Get();
  userId = prefs.GetString(kUserIdKey, "0");
  initTimePoint = engine::time::Seconds();
  StartDay();
  defaultParams = RequestMap();
  defaultParams.Set("gameId", GameId());
  defaultParams.Set("userID", userId);
  // Comes last: its form is built from defaultParams, which needs the game and user ids by now.
  OpenApp();
}

// The statistics cover one calendar day: a start on another date, in any year, begins a new one.
void OrvixVendor::StartDay() {
  engine::Preferences& prefs = engine::Preferences::Get();
  std::optional<engine::DateTime> stored = DecodeDate(prefs.GetString(kDateKey, kNeverWritten));
  engine::DateTime now = engine::time::Now();
  // A session that runs past midnight still counts for the day it started on, as the date is
  // compared at start only.
  if (stored && stored->Date() == now.Date()) {
    lastSessionTime = prefs.GetFloat(kLastSessionTimeKey, 0);
    playInDateCount = prefs.GetInt(kPlayInDateCountKey, 0);
    return;
  }
  lastSessionTime = 0;
  playInDateCount = 0;
  prefs.SetString(kDateKey, EncodeDate(now));
  prefs.SetFloat(kLastSessionTimeKey, 0);
  prefs.SetInt(kPlayInDateCountKey, 0);
  prefs.Save();
}

engine::Task<> OrvixVendor::OpenApp() {
  TrackingParameters fields;
  fields.Set("appVersion", engine::Value(UIVersionText::AppVersion()));
  fields.Set("osVersion", engine::Value(kPlatformName));
  // The reply may come after the hub let go of this sink.
  std::shared_ptr<TrackingVendor> keep = weak_from_this().lock();
  std::string reply;
  try {
    reply = co_await RestAPI::POST(url + openApp, WebRequestBuilder::BuilForm(CreateParams(fields)));
  } catch (const std::exception& error) {
    // An unreachable tracking server is an offline game's everyday case, not a fault of the game.
    engine::LogWarning("{}", error.what());
    co_return;
  }
  // An unusable reply is logged and leaves the former user id in place, both in memory and in the
  // preferences.
  try {
    OpenAddReturn answer = RestAPI::Deserialize<OpenAddReturn>(reply);
    if (answer.userID.empty()) throw std::runtime_error("The app-open reply names no tracking user");
    // An id that arrives as "42" with its quotes is kept as 42.
    std::erase(answer.userID, '"');
    userId = answer.userID;
    engine::Preferences& prefs = engine::Preferences::Get();
    prefs.SetString(kUserIdKey, userId);
    prefs.Save();
    defaultParams.Set("userID", userId);
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
  }
}

void OrvixVendor::OnUserLogin(const std::string& authId) {
  if (authId.empty()) return;
  engine::Preferences& prefs = engine::Preferences::Get();
  prefs.SetString(kUserIdKey, authId);
  prefs.Save();
  TrackingParameters fields;
  fields.Set("authId", engine::Value(authId));
  // Sent before the default changes, so that the report carries the former userID next to the new
  // authId.
  Post(userLogin, fields);
  defaultParams.Set("userID", authId);
}

void OrvixVendor::OnEvent(const std::shared_ptr<TrackingEvent>& trackingEvent) {
  if (!trackingEvent) return;
  const std::string& name = trackingEvent->Name();
  auto adType = AdTypes().find(name);
  // Names outside the table go to a path of their own with their parameters. Names in it share one
  // path and keep only a type and a status: "interstitial_no_fill" becomes adType "intersial" with
  // adStatus "nofill".
  if (adType == AdTypes().end()) {
    Post(name, trackingEvent->contents);
    return;
  }
  TrackingParameters fields;
  fields.Set(kAdType, engine::Value(adType->second));
  fields.Set(kAdStatus, engine::Value(name.find(kNO_FILL) != std::string::npos ? kNoFill : kShow));
  Post(kAdEvent, fields);
}

void OrvixVendor::OnApplicationQuit() {
  // With 100 s stored from two earlier runs and 50 s in this one, the total is 150 s and the
  // average 150 / 3 = 50. The figures are saved before the report is sent, so they do not depend
  // on its success.
  float total = lastSessionTime + static_cast<float>(engine::time::Seconds() - initTimePoint);
  engine::Preferences& prefs = engine::Preferences::Get();
  prefs.SetFloat(kLastSessionTimeKey, total);
  prefs.SetInt(kPlayInDateCountKey, playInDateCount + 1);
  prefs.Save();
  // Halves go to the even neighbour.
  int avgSession = static_cast<int>(std::nearbyint(total / static_cast<float>(playInDateCount + 1)));
  TrackingParameters fields;
  fields.Set("avgSession", engine::Value(avgSession));
  Post(closeApp, fields);
}

RequestMap OrvixVendor::CreateParams(const TrackingParameters& fields) const {
  RequestMap params;
  for (const auto& [key, value] : fields) {
    if (defaultParams.Find(key)) engine::LogWarning("Duplicate key {}: the report's own value is sent", key);
    // A null field still blocks the default of the same key below, since that loop looks at keys
    // and not at values.
    if (value.IsNull()) continue;
    params.Set(key, ToRequestValue(value));
  }
  for (const auto& [key, value] : defaultParams) {
    if (!fields.Find(key)) params.Set(key, value);
  }
  return params;
}

void OrvixVendor::Post(const std::string& path, const TrackingParameters& fields) {
  // Catches what goes wrong while the form is built; failures of the request itself end in Send.
  try {
    Send(url + path, WebRequestBuilder::BuilForm(CreateParams(fields)));
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
  }
}

}  // namespace orvix::tracking

/*
 * Asks a geolocation service for the player's country and stores the two-letter code that names
 * the country board. Creating the component starts a coroutine, which picks an address, sends one
 * request with a timeout and parses the JSON answer into a Country. Each step that fails ends the
 * coroutine before the profile is written, so the stored code changes only after a full success.
 * The other fields of the answer are parsed but not used here.
 */
#include "game/meta/leaderboard/get_country_leaderboard_id.h"

#include <nlohmann/json.hpp>

#include <exception>

#include "engine/assets/content_files.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/net/http_task.h"
#include "engine/runtime/services.h"
#include "framework/startup/global_config.h"
#include "game/state/user_property.h"

namespace game {
namespace {

constexpr int kTimeoutSeconds = 10;
constexpr const char* kSettingsFile = "settings/geolocation.json";

// The request's error text and the words it is logged under.
void LogFailure(const engine::HttpResponse& response) {
  // The starting word also covers every result other than the two tested below, so a new kind of
  // result would be logged as a connection error.
  const char* kind = "ConnectionError";
  if (response.result == engine::HttpResult::ProtocolError) kind = "ProtocolError";
  if (response.result == engine::HttpResult::DataProcessingError) kind = "DataProcessingError";
  // A warning only: a game without a network or server plays on with its last code.
  engine::LogWarning("------ {}: {} ------", kind, response.error);
}

}  // namespace

// Parse does not use these entries but has a table of its own, so a new field needs a line in both
// places.
void Country::Reflect(engine::TypeInfo<Country>& type) {
  type.Field("status", &Country::status)
      .Field("country", &Country::country)
      .Field("countryCode", &Country::countryCode)
      .Field("region", &Country::region)
      .Field("regionName", &Country::regionName)
      .Field("city", &Country::city)
      .Field("zip", &Country::zip)
      .Field("lat", &Country::lat)
      .Field("lon", &Country::lon)
      .Field("timezone", &Country::timezone)
      .Field("isp", &Country::isp)
      .Field("org", &Country::org)
      .Field("query", &Country::query);
}

std::optional<Country> Country::Parse(std::string_view body) {
  // The last argument turns exceptions off: broken JSON comes back as a discarded value, which the
  // next line turns into none.
  nlohmann::json object = nlohmann::json::parse(body, nullptr, false);
  if (object.is_discarded() || !object.is_object()) return std::nullopt;
  Country country;
  // Pairs each JSON key with the member it fills. The pointers lead into the local country, so the
  // table must not outlive this call.
  std::pair<const char*, std::string*> fields[] = {{"status", &country.status},
                                                   {"country", &country.country},
                                                   {"countryCode", &country.countryCode},
                                                   {"region", &country.region},
                                                   {"regionName", &country.regionName},
                                                   {"city", &country.city},
                                                   {"zip", &country.zip},
                                                   {"lat", &country.lat},
                                                   {"lon", &country.lon},
                                                   {"timezone", &country.timezone},
                                                   {"isp", &country.isp},
                                                   {"org", &country.org},
                                                   {"query", &country.query}};
  for (auto& [key, target] : fields) {
    auto found = object.find(key);
    // A missing key or a null leaves the member empty. An answer without countryCode therefore
    // still parses, and it is IsCountryCode that turns it down in Fetch.
    if (found == object.end() || found->is_null()) continue;
    if (found->is_string()) {
      *target = found->get<std::string>();
    } else if (found->is_number()) {
      // Some services send the coordinates as numbers.
      *target = found->dump();
    } else {
      // One true/false value, list or nested object under a known key drops the whole answer, even
      // if countryCode was already read. Unknown keys are not looked at.
      return std::nullopt;
    }
  }
  return country;
}

void GetCountryLeaderboardId::Reflect(engine::TypeInfo<GetCountryLeaderboardId>& type) {
  type.Base<engine::Component>();
}

void GetCountryLeaderboardId::OnCreate() { fetch_ = Fetch(); }

bool GetCountryLeaderboardId::IsCountryCode(std::string_view code) {
  if (code.size() != 2) return false;
  // Plain ranges keep the test to ASCII whatever the locale. "DE" and "de" pass; "D1", "DEU" and
  // an empty code do not.
  for (char c : code) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return true;
}

std::optional<std::string> GetCountryLeaderboardId::ServiceUrl() {
  // The settings file goes first, so an address there overrides the configured service. A missing
  // file, a text that is no object, or a "url" that is absent, empty or not text falls through to
  // the configuration.
  if (std::optional<std::string> text = engine::content::ReadText(kSettingsFile)) {
    const engine::Value settings = engine::ParseJson(*text);
    const engine::Value* url = settings.IsObject() ? settings.Find("url") : nullptr;
    if (url && url->IsString() && !url->AsString().empty()) return url->AsString();
  }
  const orvix::GlobalConfig* config = orvix::GlobalConfig::Ins();
  // Without a selected profile there is no service to ask, and Fetch then ends without a request
  // or a log line.
  if (!config || !config->SelectedProfile()) return std::nullopt;
  std::string service = config->GameServiceURL();
  if (service.empty()) return std::nullopt;
  return service + "/geo";
}

engine::Routine GetCountryLeaderboardId::Fetch() {
  std::optional<std::string> url = ServiceUrl();
  if (!url) co_return;
  engine::HttpRequest request = engine::HttpRequest::Get(*url);
  request.timeoutSeconds = kTimeoutSeconds;
  engine::HttpResponse response;
  try {
    response = co_await engine::SendAsync(engine::Http(), std::move(request));
  } catch (const std::exception& error) {
    response.error = error.what();
  }
  if (!response.Succeeded()) {
    LogFailure(response);
    co_return;
  }
  std::optional<Country> country = Country::Parse(response.body);
  // The order matters: the code may be read only once the parse is known to have given a Country.
  if (!country || !IsCountryCode(country->countryCode)) {
    engine::LogWarning("------ DataProcessingError: no country code in the answer ------");
    co_return;
  }
  UserProperty::SetCountryLeaderboardId(country->countryCode);
  engine::LogInfo("------ Get Leaderboard Id: {} ------", country->countryCode);
}

}  // namespace game

/*
 * Asks the game service for the player's country with one GET request.
 */
#include "framework/online/helpers/application_helper.h"

#include "engine/core/log.h"
#include "framework/online/rest/rest_api.h"
#include "framework/startup/global_config.h"

namespace orvix {

void GeoCountry::Reflect(engine::TypeInfo<GeoCountry>& type) {
  type.Field("range", &GeoCountry::range).Field("country", &GeoCountry::country);
}

// The address is built inside the try too, so a failure there is logged and gives none, just like
// a failed request.
engine::Task<std::optional<GeoCountry>> ApplicationHelper::GetGeoCountry() {
  try {
    std::string url = GlobalConfig::Ins()->GameServiceURL() + kGeoPath;
    co_return co_await RestAPI::GET<GeoCountry>(std::move(url), {});
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
  }
  co_return std::nullopt;
}

}  // namespace orvix

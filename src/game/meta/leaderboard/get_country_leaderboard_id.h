#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace game {

// The answer of the IP-geolocation service; only countryCode is used.
struct Country {
  static void Reflect(engine::TypeInfo<Country>& type);

  // None for a body that is no JSON object or holds a field that is not text.
  static std::optional<Country> Parse(std::string_view body);

  std::string status;
  std::string country;
  std::string countryCode;
  std::string region;
  std::string regionName;
  std::string city;
  std::string zip;
  std::string lat;
  std::string lon;
  std::string timezone;
  std::string isp;
  std::string org;
  std::string query;
};

// Fetches the player's country code, the id of the country board, each time it is made. The code is saved with
// the profile, so a failed fetch keeps the last one in use; only a code of two ASCII letters is kept.
class GetCountryLeaderboardId : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<GetCountryLeaderboardId>& type);

  void OnCreate() override;

  static bool IsCountryCode(std::string_view code);
  // The service's address: the "url" of settings/geolocation.json, or the game service's "/geo" when that is
  // empty; none when neither is set.
  static std::optional<std::string> ServiceUrl();

 private:
  engine::Routine Fetch();

  engine::Routine fetch_;
};

}  // namespace game

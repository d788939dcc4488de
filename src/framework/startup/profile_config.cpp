/*
 * Describes the build profiles to the engine's reflection, tying each field name to the member
 * that holds its value.
 */
#include "framework/startup/profile_config.h"

namespace orvix {

ProfileConfig::ProfileConfig(std::string name) : BaseData(std::move(name)) {}

void ProfileConfig::Reflect(engine::TypeInfo<ProfileConfig>& type) {
  // Brings in the fields of BaseData ahead of the profile's own. The strings are separate from the
  // member names, so renaming a member does not rename its field.
  type.Base<BaseData>()
      .Field("verboseLog", &ProfileConfig::verboseLog)
      .Field("debugLog", &ProfileConfig::debugLog)
      .Field("logRestApi", &ProfileConfig::logRestApi)
      .Field("cheatEnabled", &ProfileConfig::cheatEnabled)
      .Field("cheatNewDay", &ProfileConfig::cheatNewDay)
      .Field("syncDate", &ProfileConfig::syncDate)
      .Field("syncArena", &ProfileConfig::syncArena)
      .Field("authenticateUser", &ProfileConfig::authenticateUser)
      .Field("storeRemoteData", &ProfileConfig::storeRemoteData)
      .Field("fakeUserId", &ProfileConfig::fakeUserId)
      .Field("leaderboardUrl", &ProfileConfig::leaderboardUrl)
      .Field("environment", &ProfileConfig::environment);
}

// The list shares ownership of its profiles through shared_ptr.
void Profiles::Reflect(engine::TypeInfo<Profiles>& type) { type.Field("profiles", &Profiles::profiles); }

}  // namespace orvix

#pragma once

#include <optional>
#include <string>

namespace app {

// Points the app settings at the build profile named on the command line (any letter case), or keeps the shipped
// selection, then selects it. False, with the error logged, for a name no profile has.
bool ChooseBuildProfile(const std::optional<std::string>& name);

// The developer profile also runs as a development build: test ads count as always ready, say.
bool IsDeveloperProfile(const std::optional<std::string>& name);

}  // namespace app

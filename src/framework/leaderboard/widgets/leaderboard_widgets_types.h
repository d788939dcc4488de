#pragma once

namespace orvix {

void RegisterLeaderboardWidgetsTypes();

}  // namespace orvix

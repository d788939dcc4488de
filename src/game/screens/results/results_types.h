#pragma once

namespace game {

void RegisterResultsTypes();

}  // namespace game

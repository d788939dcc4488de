#pragma once

namespace game {

// The car race's classes.
void RegisterRaceTypes();

}  // namespace game

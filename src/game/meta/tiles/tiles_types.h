#pragma once

namespace game {

// The new tile sets' classes.
void RegisterTilesTypes();

}  // namespace game

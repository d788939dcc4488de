#pragma once

namespace game {

// The tuning asset and its records.
void RegisterConfigTypes();

}  // namespace game

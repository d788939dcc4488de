#pragma once

namespace game {

// The fortune path's classes.
void RegisterFortuneTypes();

}  // namespace game

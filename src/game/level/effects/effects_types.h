#pragma once

namespace game {

void RegisterEffectsTypes();

}  // namespace game

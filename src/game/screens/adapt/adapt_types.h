#pragma once

namespace game {

void RegisterAdaptTypes();

}  // namespace game

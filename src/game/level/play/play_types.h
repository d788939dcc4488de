#pragma once

namespace game {

void RegisterPlayTypes();

}  // namespace game

#pragma once

namespace game {

void RegisterBootTypes();

}  // namespace game

#pragma once

namespace game {

void RegisterHomeTypes();

}  // namespace game

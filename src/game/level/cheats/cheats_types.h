#pragma once

namespace game {

void RegisterCheatsTypes();

}  // namespace game

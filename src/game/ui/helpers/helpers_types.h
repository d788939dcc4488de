#pragma once

namespace game {

void RegisterHelpersTypes();

}  // namespace game

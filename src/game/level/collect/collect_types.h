#pragma once

namespace game {

void RegisterCollectTypes();

}  // namespace game

#pragma once

namespace game {

void RegisterAdsTypes();

}  // namespace game

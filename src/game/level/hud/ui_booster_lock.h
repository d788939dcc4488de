#pragma once

#include <string>

#include "engine/canvas/text.h"
#include "engine/scene/scene_object.h"

namespace game {

// The lock rule the four level boosters share: below the unlock level only the lock group shows, with the level
// it opens at. Answers whether the booster is unlocked.
bool ApplyBoosterLock(int unlockLevel, const engine::Handle<engine::SceneObject>& groupUnlock,
                      const engine::Handle<engine::SceneObject>& groupLock,
                      const engine::Handle<engine::Text>& txtLevel);

// "LV " and the level.
std::string LockLevelText(int level);

// The player's level as a whole number.
int PlayerLevel();

// Opens the booster shop for a booster's currency, unless a break ad is about to show.
void OpenBoosterShop(int currencyId);

}  // namespace game

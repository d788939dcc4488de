/*
 * Shows or hides the lock overlay by switching its own scene object, with the count badge always
 * in the opposite state.
 */
#include "game/level/hud/ui_lock_booster.h"

#include "engine/scene/scene_object.h"
#include "game/level/hud/ui_booster_lock.h"

namespace game {

void UILockBooster::Reflect(engine::TypeInfo<UILockBooster>& type) {
  type.Base<engine::Component>()
      .Field("text", &UILockBooster::text)
      .Field("countBadge", &UILockBooster::countBadge)
      .Method("Check", &UILockBooster::Check);
}

void UILockBooster::Check(int level) {
  if (text) text->SetText(LockLevelText(level));
  // For level 8, a player at 7 is locked and one at 8 is not.
  bool locked = PlayerLevel() < level;
  Owner().SetActive(locked);
  if (countBadge) countBadge->SetActive(!locked);
}

}  // namespace game

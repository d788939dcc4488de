/*
 * Holds the lock rule, level label and shop opening that the booster buttons share. The player's
 * level is read afresh from UserProperty on each call, so no lock state is kept here.
 */
#include "game/level/hud/ui_booster_lock.h"

#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/meta/shops/shop_booster_popup.h"
#include "game/state/user_property.h"

namespace game {

bool ApplyBoosterLock(int unlockLevel, const engine::Handle<engine::SceneObject>& groupUnlock,
                      const engine::Handle<engine::SceneObject>& groupLock,
                      const engine::Handle<engine::Text>& txtLevel) {
  // The unlock level itself counts as unlocked: with unlockLevel 5, a player at 4 is locked out
  // and one at 5 is not.
  bool unlocked = PlayerLevel() >= unlockLevel;
  if (groupUnlock) groupUnlock->SetActive(unlocked);
  if (groupLock) groupLock->SetActive(!unlocked);
  if (!unlocked && txtLevel) txtLevel->SetText(LockLevelText(unlockLevel));
  return unlocked;
}

std::string LockLevelText(int level) { return "LV " + std::to_string(level); }

int PlayerLevel() { return UserProperty::Level().AsInt(); }

void OpenBoosterShop(int currencyId) {
  GameManager* gameManager = GameBroker::GetGameManager();
  // A break ad about to show owns the screen; the press does nothing then.
  if (gameManager && gameManager->isAboutToShowAds) return;
  ShopBoosterPopup::Show(currencyId, "");
}

}  // namespace game

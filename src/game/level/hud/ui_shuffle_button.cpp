/*
 * Runs the shuffle booster: entering a level applies the lock and resets the button, and a press
 * spends one booster and shuffles the items. With none in stock, the press leads to the booster
 * shop instead.
 */
#include "game/level/hud/ui_shuffle_button.h"

#include "game/level/audio/sound_manager.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/level/hud/ui_booster_lock.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/state/currency_facade.h"

namespace game {

void UIShuffleButton::Reflect(engine::TypeInfo<UIShuffleButton>& type) {
  type.Base<engine::Component>()
      .Field("shuffleButton", &UIShuffleButton::shuffleButton)
      .Field("shuffleMask", &UIShuffleButton::shuffleMask)
      .Field("groupUnlock", &UIShuffleButton::groupUnlock)
      .Field("groupLock", &UIShuffleButton::groupLock)
      .Field("txtLevel", &UIShuffleButton::txtLevel)
      .Method("ShuffleBtnClick", &UIShuffleButton::ShuffleBtnClick);
}

void UIShuffleButton::Start() {
  if (shuffleButton) shuffleButton->onClick.Add([this] { ShuffleBtnClick(); }, this);
}

void UIShuffleButton::OnEnable() { GameBroker::Subscribe(*this, {"EnterLevel"}); }

void UIShuffleButton::OnDisable() { GameBroker::Unsubscribe(*this); }

void UIShuffleButton::OnNotify(orvix::IObservable&, std::span<const std::string>) {
  // Applied on each level entry, so an unlock level reached in the last level takes effect in the
  // next.
  if (!ApplyBoosterLock(GameConfig::Ins()->shuffleUnlockLevel, groupUnlock, groupLock, txtLevel)) return;
  if (shuffleMask) shuffleMask->SetActive(false);
  if (shuffleButton) shuffleButton->Owner().SetActive(true);
}

void UIShuffleButton::ShuffleBtnClick() {
  GameManager* gameManager = GameBroker::GetGameManager();
  // Outside play the press ends here, before the stock is read, so no booster is lost and no shop
  // opens.
  if (!gameManager || !gameManager->inGame) return;
  // A stock of 1 shuffles and leaves 0, and the next press opens the shop.
  if (Shuffle::Value() <= 0) {
    OpenBoosterShop(Shuffle::GetCurrency()->Id());
    return;
  }
  SoundManager::Ins()->PlayOneShot(SFXDefine::kFan);
  Shuffle::AddValue(-1, true);
  gameManager->ShuffleAllItem();
}

}  // namespace game

/*
 * Runs the throw-out booster's button: whether it can be pressed, and what a press does.
 * EnterLevel refreshes the lock display and CheckHint compares the tray with the player's level;
 * both end in ShowUsable, which swaps button and mask. A press either opens the shop or spends one
 * booster and empties the tray.
 */
#include "game/level/hud/ui_throw_out_button.h"

#include "game/level/audio/sound_manager.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/level/hud/ui_booster_lock.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/level/tutorial/tutorial_controller.h"
#include "game/state/currency_facade.h"

namespace game {

void UIThrowOutButton::Reflect(engine::TypeInfo<UIThrowOutButton>& type) {
  type.Base<engine::Component>()
      .Field("throwOutButton", &UIThrowOutButton::throwOutButton)
      .Field("throwOutMask", &UIThrowOutButton::throwOutMask)
      .Field("groupUnlock", &UIThrowOutButton::groupUnlock)
      .Field("groupLock", &UIThrowOutButton::groupLock)
      .Field("txtLevel", &UIThrowOutButton::txtLevel)
      .Method("ThrowOutBtnClick", &UIThrowOutButton::ThrowOutBtnClick);
}

void UIThrowOutButton::Start() {
  if (throwOutButton) throwOutButton->onClick.Add([this] { ThrowOutBtnClick(); }, this);
}

void UIThrowOutButton::OnEnable() {
  GameBroker::Subscribe(*this, {"EnterLevel"});
  GameBroker::Subscribe("CheckHint", GameBroker::Handler::Bind(*this, &UIThrowOutButton::CheckBox), false);
}

void UIThrowOutButton::OnDisable() {
  GameBroker::Unsubscribe(*this);
  // The handler is built again from the same object and method, which tells the broker which
  // subscription to drop.
  GameBroker::Unsubscribe("CheckHint", GameBroker::Handler::Bind(*this, &UIThrowOutButton::CheckBox));
}

void UIThrowOutButton::OnNotify(orvix::IObservable&, std::span<const std::string>) {
  // A fresh level starts with an empty tray.
  if (ApplyBoosterLock(GameConfig::Ins()->throwOutUnlockLevel, groupUnlock, groupLock, txtLevel)) ShowUsable(false);
}

void UIThrowOutButton::CheckBox(GameManager& gameManager) {
  // Below the unlock level the display stays as OnNotify left it: with an unlock level of 8, a
  // player at 7 stops here.
  if (PlayerLevel() < GameConfig::Ins()->throwOutUnlockLevel) return;
  ShowUsable(!gameManager.itemBox.empty());
}

void UIThrowOutButton::ShowUsable(bool usable) {
  if (throwOutMask) throwOutMask->SetActive(!usable);
  if (throwOutButton) throwOutButton->Owner().SetActive(usable);
}

void UIThrowOutButton::ThrowOutBtnClick() {
  if (TutorialController* tutorial = TutorialController::Existing()) tutorial->OnCloseStep.Raise();
  if (ThrowOut::Value() <= 0) {
    OpenBoosterShop(ThrowOut::GetCurrency()->Id());
    return;
  }
  GameManager* gameManager = GameBroker::GetGameManager();
  if (!gameManager) return;
  // Charged only past both early returns, so a press with no stock or no level controller costs
  // nothing.
  ThrowOut::AddValue(-1, true);
  ShowUsable(false);
  gameManager->CleanBox();
  SoundManager::Ins()->PlaySoundSfx(SFXDefine::kReturnToStack);
}

}  // namespace game

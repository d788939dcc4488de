/*
 * Keeps the hint button in step with the tray and plays the hint when pressed. Each CheckHint
 * notification asks the game manager for a hint and stores it, and a later press passes that
 * stored hint to AutoMatch. The press itself does not search again, so it relies on the last
 * notification.
 */
#include "game/level/hud/ui_hint_button.h"

#include "engine/tween/value_tweens.h"
#include "game/level/audio/sound_manager.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/level/hud/ui_booster_lock.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/state/currency_facade.h"
#include "game/state/mask_raycast_handler.h"

namespace game {

void UIHintButton::Reflect(engine::TypeInfo<UIHintButton>& type) {
  type.Base<engine::Component>()
      .Field("hintButton", &UIHintButton::hintButton)
      .Field("hintMask", &UIHintButton::hintMask)
      .Field("groupUnlock", &UIHintButton::groupUnlock)
      .Field("groupLock", &UIHintButton::groupLock)
      .Field("txtLevel", &UIHintButton::txtLevel)
      .Method("HintBtnClick", &UIHintButton::HintBtnClick);
}

void UIHintButton::Start() {
  if (hintButton) hintButton->onClick.Add([this] { HintBtnClick(); }, this);
}

void UIHintButton::OnEnable() { GameBroker::Subscribe(*this, {"CheckHint"}); }

void UIHintButton::OnDisable() { GameBroker::Unsubscribe(*this); }

void UIHintButton::OnNotify(orvix::IObservable& data, std::span<const std::string>) {
  auto* gameManager = dynamic_cast<GameManager*>(&data);
  // While the booster is locked the search is skipped, and itemHint keeps its earlier value.
  if (!gameManager || !ApplyBoosterLock(GameConfig::Ins()->hintUnlockLevel, groupUnlock, groupLock, txtLevel)) return;
  itemHint = gameManager->CheckHint();
  // A kind id of -1 means no kind can be completed: {-1, 0} shows the mask and hides the button,
  // while {7, 2} does the reverse.
  bool nothingToComplete = itemHint && (*itemHint)[0] == -1;
  if (hintMask) hintMask->SetActive(nothingToComplete);
  if (hintButton) hintButton->Owner().SetActive(!nothingToComplete);
}

void UIHintButton::HintBtnClick() {
  if (Hint::Value() <= 0) {
    OpenBoosterShop(Hint::GetCurrency()->Id());
    return;
  }
  GameManager* gameManager = GameBroker::GetGameManager();
  if (!gameManager) return;
  SoundManager::Ins()->PlaySoundSfx(SFXDefine::kHint);
  Hint::AddValue(-1, true);
  MaskRaycastHandler::SetMask(true);
  // Before the first look there is no stored hint, so the same -1 marker is passed instead.
  gameManager->AutoMatch(itemHint.value_or(std::array<int, 2>{-1, 0}));
  const GameConfig& config = *GameConfig::Ins();
  // The mask set above stays for both lightning times plus 0.1 s: 0.5 and 0.3 give 0.9 s. The
  // callback captures nothing, so it does not need this button to be alive.
  engine::tween::DelayedCall(config.lightningDuration + config.lightningWaitDuration + 0.1f, [] {
    MaskRaycastHandler::SetMask(false);
  }).InRealTime();
}

}  // namespace game

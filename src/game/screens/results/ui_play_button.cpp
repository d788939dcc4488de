/*
 * Shows the player's level and decides what a tap opens. Start switches the collect animator off;
 * when the items have been collected, OnPlayAnim switches it on and fires "Collect", and
 * FinishAnim switches it off again. PlayBtnClick asks the life gate first, then opens the lives
 * shop or the level popup.
 */
#include "game/screens/results/ui_play_button.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "game/meta/shops/shop_life_popup.h"
#include "game/screens/results/level_play_popup.h"
#include "game/screens/results/life_rules.h"
#include "game/state/user_property.h"
#include "game/state/userdata_update_handler.h"

namespace game {

void UIPlayButton::Reflect(engine::TypeInfo<UIPlayButton>& type) {
  type.Base<engine::Component>()
      .Field("animatorPlay", &UIPlayButton::animatorPlay)
      .Field("playButton", &UIPlayButton::playButton)
      .Field("localizeParams", &UIPlayButton::localizeParams)
      .Method("OnPlayAnim", &UIPlayButton::OnPlayAnim)
      .Method("PlayBtnClick", &UIPlayButton::PlayBtnClick)
      .Method("FinishAnim", &UIPlayButton::FinishAnim);
}

void UIPlayButton::Start() {
  // A button set in the scene data wins; otherwise the one on the same object is used.
  if (!playButton) playButton = engine::Handle<engine::Button>(Owner().GetComponent<engine::Button>());
  if (animatorPlay) animatorPlay->SetEnabled(false);
  if (playButton) playButton->onClick.Add([this] { PlayBtnClick(); }, this);
}

void UIPlayButton::OnEnable() {
  // Read at each enabling, so a level won meanwhile shows when the button comes back.
  if (localizeParams) localizeParams->SetParameter("Level", std::to_string(UserProperty::Level().AsInt()));
  if (UserdataUpdateHandler* handler = UserdataUpdateHandler::Ins()) {
    handler->onItemsCollectDone.Add([this] { OnPlayAnim(); }, this);
  }
}

void UIPlayButton::OnDisable() {
  if (UserdataUpdateHandler* handler = UserdataUpdateHandler::Ins()) handler->onItemsCollectDone.RemoveOwner(this);
}

void UIPlayButton::OnPlayAnim() {
  if (!animatorPlay) return;
  // Start and FinishAnim leave the animator off, so it has to be switched on before the trigger
  // can play.
  animatorPlay->SetEnabled(true);
  animatorPlay->SetTrigger("Collect");
}

void UIPlayButton::PlayBtnClick() {
  if (NoLifeAvailable()) {
    ShopLifePopup::Show(true, false, true, false);
    return;
  }
  LevelPlayPopup::Show(true, false);
}

void UIPlayButton::FinishAnim() {
  if (animatorPlay) animatorPlay->SetEnabled(false);
}

}  // namespace game

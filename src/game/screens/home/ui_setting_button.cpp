#include "game/screens/home/ui_setting_button.h"

#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/meta/settings/setting_popup.h"

namespace game {

void UISettingButton::Reflect(engine::TypeInfo<UISettingButton>& type) {
  type.Base<engine::Component>()
      .Field("button", &UISettingButton::button)
      .Field("inGame", &UISettingButton::inGame)
      .Method("OnButtonClick", &UISettingButton::OnButtonClick);
}

void UISettingButton::OnCreate() {
  if (!button) button = GetComponent<engine::Button>();
}

void UISettingButton::Start() {
  if (button) button->onClick.Add([this] { OnButtonClick(); }, this);
}

void UISettingButton::OnButtonClick() {
  GameManager* gameManager = GameBroker::GetGameManager();
  if (gameManager && gameManager->isAboutToShowAds) return;
  // A level whose pile is empty is won and its result chain is on the way: the settings' way home would drop the
  // win and show the win streak as lost.
  if (inGame && gameManager && gameManager->items.empty()) return;
  SettingPopup::Show(inGame);
}

}  // namespace game

#include "game/screens/home/ui_setting_button.h"

#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"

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
  // The settings popup opens here with inGame once it exists.
}

}  // namespace game

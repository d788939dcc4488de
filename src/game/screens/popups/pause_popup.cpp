#include "game/screens/popups/pause_popup.h"

#include "game/level/play/game_broker.h"

namespace game {

void PausePopup::Reflect(engine::TypeInfo<PausePopup>& type) { type.Base<BasePopupExt>(); }

PausePopup* PausePopup::Show() { return orvix::BasePopup::Show<PausePopup>(kPopupName, orvix::PopupShowMethod::QUEUE); }

void PausePopup::OnShow() {
  BasePopupExt::OnShow();
  GameBroker::PauseGame();
}

void PausePopup::OnHide() {
  BasePopupExt::OnHide();
  GameBroker::ResumeGame();
}

}  // namespace game

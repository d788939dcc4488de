#include "game/screens/popups/pause_popup.h"

#include "game/level/play/game_broker.h"
#include "game/ui/helpers/kept_popup.h"

namespace game {

void PausePopup::Reflect(engine::TypeInfo<PausePopup>& type) { type.Base<BasePopupExt>(); }

// One pause popup at a time: the app can go to the background again before the first one has shown and held
// the level, and a second would wait in the queue behind it for a second resume.
PausePopup* PausePopup::Show() { return KeptPopup<PausePopup>::Show(kPopupName, orvix::PopupShowMethod::QUEUE); }

void PausePopup::OnShow() {
  BasePopupExt::OnShow();
  GameBroker::PauseGame();
}

void PausePopup::OnHide() {
  BasePopupExt::OnHide();
  GameBroker::ResumeGame();
}

}  // namespace game

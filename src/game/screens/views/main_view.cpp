/*
 * Asking for the home view and arriving there are separate: Show only sends a UI event, while
 * OnShow runs the base step, then restarts the music, zeroes the progress property, focuses the
 * page, checks the save record and clears the play space.
 */
#include "game/screens/views/main_view.h"

#include "engine/surfaces/ui_events.h"
#include "game/level/audio/sound_manager.h"
#include "game/level/play/game_broker.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game {

void MainView::Reflect(engine::TypeInfo<MainView>& type) {
  type.Base<orvix::BaseView>().Field("uiPage", &MainView::uiPage);
}

void MainView::Show() { engine::UIEvents::Send("BackToMain"); }

void MainView::OnShow() {
  orvix::BaseView::OnShow();
  SoundManager::Ins()->PlayBGMusic();
  UserProperty::SetUserContProgress(0);
  GameBroker::FocusPage("HOME");
  UserSaveData::Ins()->CheckCompleteGameWhenExit();
  GameBroker::ClearPlaySpace();
}

}  // namespace game

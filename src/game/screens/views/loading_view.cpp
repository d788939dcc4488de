/*
 * Starts the background music each time the loading screen is shown, after the base view's own
 * show step.
 */
#include "game/screens/views/loading_view.h"

#include "game/level/audio/sound_manager.h"

namespace game {

void LoadingView::Reflect(engine::TypeInfo<LoadingView>& type) { type.Base<orvix::BaseView>(); }

void LoadingView::OnShow() {
  orvix::BaseView::OnShow();
  SoundManager::Ins()->PlayBGMusic();
}

}  // namespace game

/*
 * Passes the app's pause and resume on to the engine's sound manager, which acts on all sounds
 * together.
 */
#include "game/level/audio/check_application.h"

#include "engine/surfaces/sound_manager.h"

namespace game {

void CheckApplication::Reflect(engine::TypeInfo<CheckApplication>& type) { type.Base<engine::Component>(); }

void CheckApplication::OnAppPause(bool paused) {
  if (paused) {
    engine::SoundManager::PauseAll();
  } else {
    engine::SoundManager::ResumeAll();
  }
}

}  // namespace game

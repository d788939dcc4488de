/*
 * Plays a button's highlight: animation at once, sparkle sound after 0.8 seconds, animator off at
 * 1.8. Without an animator the sound still plays.
 */
#include "game/screens/results/button_highlight.h"

#include "engine/core/wait.h"
#include "game/level/audio/sound_manager.h"
#include "game/level/config/game_defines.h"

namespace game {

engine::Routine RunButtonHighlight(engine::Component& host, engine::Handle<engine::Animator> animator) {
  if (animator) {
    animator->SetEnabled(true);
    animator->SetTrigger("Play");
  }
  co_await engine::Seconds(0.8f);
  SoundManager::Ins()->PlayOneShot(SFXDefine::kSparkleSound);
  co_await engine::Seconds(1);
  // Checked again, as the animator may have gone during the waits.
  if (animator) animator->SetEnabled(false);
  (void)host;
}

}  // namespace game

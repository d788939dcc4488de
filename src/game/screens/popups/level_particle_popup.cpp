/*
 * Plays a fixed celebration as one routine begun in Start: particles at 0 seconds, the background
 * trigger at 1, the reward popup at 1.2 and its own hiding at 2.2.
 */
#include "game/screens/popups/level_particle_popup.h"

#include "engine/core/wait.h"
#include "engine/scene/scene_object.h"
#include "game/screens/results/level_reward_popup.h"

namespace game {

void LevelParticlePopup::Reflect(engine::TypeInfo<LevelParticlePopup>& type) {
  type.Base<orvix::BasePopup>()
      .Field("particle", &LevelParticlePopup::particle)
      .Field("animBG", &LevelParticlePopup::animBG);
}

LevelParticlePopup* LevelParticlePopup::Show(int star) {
  auto* popup = orvix::BasePopup::Show<LevelParticlePopup>(kPopupName, orvix::PopupShowMethod::QUEUE);
  if (popup) popup->_star = star;
  return popup;
}

void LevelParticlePopup::Start() { Celebrate(); }

engine::Routine LevelParticlePopup::Celebrate() {
  if (particle) particle->Play();
  co_await engine::Seconds(1);
  if (animBG) animBG->SetTrigger("Play");
  co_await engine::Seconds(0.2f);
  if (animBG) animBG->Owner().SetActive(false);
  LevelRewardPopup::Show(_star);
  // The reward popup has just been asked for, so this one moves to the end of its siblings to be
  // drawn above them for its last second.
  Owner().SetAsLastSibling();
  co_await engine::Seconds(1);
  Hide();
}

}  // namespace game

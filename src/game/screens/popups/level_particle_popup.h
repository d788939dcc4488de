#pragma once

#include "engine/animation/animator.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/particles/particle_system.h"
#include "framework/ui/popups/base_popup.h"

namespace game {

// A short burst of celebration that then hands the level's stars on to the level-reward popup.
class LevelParticlePopup : public orvix::BasePopup {
 public:
  static constexpr const char* kPopupName = "LevelParticle";

  static void Reflect(engine::TypeInfo<LevelParticlePopup>& type);

  static LevelParticlePopup* Show(int star);

  void Start() override;

  engine::Handle<engine::ParticleSystem> particle;
  engine::Handle<engine::Animator> animBG;
  int _star = 0;

 private:
  engine::Routine Celebrate();
};

}  // namespace game

/*
 * Declares the singleton that shows one particle burst on request, also by its reflected method
 * name, and hides it after a delay.
 */
#pragma once

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "framework/data/singleton_component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// A full-screen burst while the view changes.
class ShowEffectController : public orvix::SingletonComponent<ShowEffectController> {
 public:
  static void Reflect(engine::TypeInfo<ShowEffectController>& type);

  void OnCreate() override;

  void ShowNextViewEffect();

  engine::Handle<engine::ParticleSystem> nextViewEffect;
  // Counted from the call that starts the burst, not from the end of its particles.
  float autoHideAfter = 5;
};

}  // namespace game

/*
 * While enabled, this listens to the animator on its own object and writes a new random Delay
 * between 0.1 and 1 at each state entry, whichever state it is.
 */
#include "game/screens/results/on_anim_enter.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace game {
namespace {

constexpr float kMinDelay = 0.1f;
constexpr float kMaxDelay = 1;

}  // namespace

void OnAnimEnter::Reflect(engine::TypeInfo<OnAnimEnter>& type) { type.Base<engine::Component>(); }

void OnAnimEnter::OnEnable() {
  if (auto* animator = Owner().GetComponent<engine::Animator>()) {
    // Added with this as the owner, which is how OnDisable finds the listener to remove.
    animator->onStateEnter.Add([this](const std::string& state) { OnStateEnter(state); }, this);
  }
}

void OnAnimEnter::OnDisable() {
  if (auto* animator = Owner().GetComponent<engine::Animator>()) animator->onStateEnter.RemoveOwner(this);
}

void OnAnimEnter::OnStateEnter(const std::string&) {
  if (auto* animator = Owner().GetComponent<engine::Animator>()) {
    animator->SetFloat("Delay", engine::random::Range(kMinDelay, kMaxDelay));
  }
}

}  // namespace game

/*
 * Walks a queue of feature buttons through their unlock animations, one link at a time. Playing
 * the front button switches the raycast mask on; its completion takes it off the queue, switches
 * the mask off and, after a short delay, hooks a visible popup's onHide, which leads to the next
 * play. Callbacks hold handles instead of raw pointers, since the component or the button may be
 * gone when they fire.
 */
#include "game/level/collect/feature_unlock_animation.h"

#include <algorithm>

#include "engine/surfaces/popups.h"
#include "engine/tween/value_tweens.h"
#include "framework/ui/popups/base_popup.h"
#include "game/screens/home/ui_base_feature_button.h"
#include "game/state/mask_raycast_handler.h"

namespace game {
namespace {

constexpr float kChainDelay = 0.1f;

}  // namespace

void FeatureUnlockAnimation::Reflect(engine::TypeInfo<FeatureUnlockAnimation>& type) {
  type.Base<engine::Component>().Method("PlayUnlockFeatureAnimation",
                                        &FeatureUnlockAnimation::PlayUnlockFeatureAnimation);
}

void FeatureUnlockAnimation::PlayUnlockFeatureAnimation() {
  // An empty queue or a dead front handle leaves before the mask is switched on, since no
  // completion would follow to switch it off.
  if (animButtonSequences.empty() || !animButtonSequences.front()) return;
  engine::Handle<UIBaseFeatureButton> current = animButtonSequences.front();
  MaskRaycastHandler::SetMask(true);
  engine::Handle<FeatureUnlockAnimation> self(*this);
  current->UnlockFeatureAnimation([self, current] {
    if (self) self->OnUnlockComplete(current);
  });
}

void FeatureUnlockAnimation::OnUnlockComplete(engine::Handle<UIBaseFeatureButton> current) {
  if (current) current->isPlayAnimation = false;
  // The button stays queued until its animation has ended; erasing by value also drops any
  // duplicate entry of it.
  std::erase(animButtonSequences, current);
  MaskRaycastHandler::SetMask(false);
  engine::Handle<FeatureUnlockAnimation> self(*this);
  engine::tween::DelayedCall(kChainDelay, [self] {
    if (self) self->ChainAfterPopup();
  }).InRealTime();
}

// The feature's popup is on screen now: the next button plays once the player has closed it and nothing else is
// left on screen.
void FeatureUnlockAnimation::ChainAfterPopup() {
  std::vector<engine::Popup*> visible = engine::Popups::Visible();
  // With no popup to wait for, the chain stops and the remaining buttons stay queued until
  // PlayUnlockFeatureAnimation is called again.
  if (visible.empty()) return;
  auto* popup = visible.front()->Owner().GetComponent<orvix::BasePopup>();
  if (!popup) return;
  engine::Handle<FeatureUnlockAnimation> self(*this);
  popup->onHide = [self] {
    engine::tween::DelayedCall(kChainDelay, [self] {
      // Checked after the delay, so a popup opened in the meantime also holds the next button
      // back.
      if (self && !engine::Popups::IsAnyVisible()) self->PlayUnlockFeatureAnimation();
    }).InRealTime();
  };
}

}  // namespace game

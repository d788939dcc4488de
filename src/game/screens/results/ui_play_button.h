#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/localized_text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// The home screen's play button: shows the next level and opens its start popup, or the lives shop without a life.
class UIPlayButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIPlayButton>& type);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnPlayAnim();
  void PlayBtnClick();
  // Bound to the end of the collect animation.
  void FinishAnim();

  engine::Handle<engine::Animator> animatorPlay;
  engine::Handle<engine::Button> playButton;
  engine::Handle<engine::LocalizedText> localizeParams;
};

}  // namespace game

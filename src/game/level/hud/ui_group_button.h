#pragma once

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace game {

class InGameView;

// The start tap of a level: the first tap once the level is ready turns the pile upright, lets the start handlers
// run and then lifts the view's touch mask.
class UIGroupButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIGroupButton>& type);

  // The start handlers; the in-level view adds its own while a level waits for its start tap.
  static engine::Event<>& onStart();

  void PlayGame();
  void HideInteractMask();

  engine::Handle<InGameView> gameView;

 private:
  engine::Tween maskRelease_;
  // The level run whose start tap was taken; -1 before any.
  int acceptedRun_ = -1;
};

}  // namespace game

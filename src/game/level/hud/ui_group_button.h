#pragma once

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace game {

class GameManager;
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
  // A new level takes a tap of its own; what the last tap left pending belongs to the last level.
  void OnEnterLevel(GameManager& gameManager);

  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<InGameView> gameView;

 private:
  engine::Tween maskRelease_;
  bool tapTaken_ = false;
  // Grows with every level entered, so that a pile that finishes turning after a new entry starts nothing.
  int entry_ = 0;
};

}  // namespace game

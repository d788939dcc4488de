#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace game {

// Moves the pending reward stats into their currencies, one kind after another, with flying icons or without.
class UserdataUpdateHandler : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UserdataUpdateHandler>& type);
  // The first one created; null when the scene has none.
  static UserdataUpdateHandler* Ins();

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

  // Starts one pass; a second pass while one runs starts a second routine, and each stat goes to whichever gets
  // there first.
  void UpdateUserData(bool showAnim, float delayStart);
  // Arms onPlayAnim with one animated pass after `delay`; the armed action clears itself when it runs.
  void SetAnimAction(float delay);
  // Without animation the coin and booster gains raise no collect request; with it these do nothing.
  void AddIgnoredAniamtion(bool showAnimation);
  void RemoveIgnoredAniamtion(bool showAnimation);
  // Takes a pending stat: its value, with the stat set to 0.
  double GetUserData(int statId);

  engine::Event<> onItemsCollectDone;
  engine::Event<> onAnimDone;
  std::function<void()> onPlayAnim;

 private:
  engine::Routine RunUpdate(bool showAnim, float delayStart);
  // Moves one pending stat into its currency, saving both in the same step; false when nothing was pending.
  template <typename Facade>
  bool MovePending(int statId);

  float delayDur = 0;
  float delay = 0;
};

}  // namespace game

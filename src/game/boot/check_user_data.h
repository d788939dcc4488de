#pragma once

#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace game {

// The game's own new day: once the save record's next-day deadline has run out, today's free ad continue comes back
// and the deadline moves on to the next midnight, which the level's next-continue count-down runs to. On each way
// to the main screen a player still without a name of their own gets a generated one and an avatar for the boards.
class CheckUserData : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CheckUserData>& type);

  static constexpr const char* kDefaultName = "New Player";

  void OnCreate() override;

 private:
  static void CheckNewDay();
  static void OnGoToMain();
  static engine::Task<> GiveGeneratedName();
};

}  // namespace game

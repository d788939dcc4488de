#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// The game's own new day: once the save record's next-day deadline has run out, today's free ad continue comes back
// and the deadline moves on to the next midnight, which the level's next-continue count-down runs to.
class CheckUserData : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<CheckUserData>& type);

  void OnCreate() override;

 private:
  static void CheckNewDay();
};

}  // namespace game

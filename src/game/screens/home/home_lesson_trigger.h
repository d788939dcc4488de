#pragma once

#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace game {

// Starts the home screen's lesson, the tutorial controller's "start" trigger, when home is shown to stay: a player
// still in the introduction passes home on the way into the next level, and the lesson must not open over that level.
// It waits for a calm home, with no popup up or queued, so that the lesson's hand is never under a popup; the
// rating check in turn waits for no lesson, so neither waits for the other.
class HomeLessonTrigger : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<HomeLessonTrigger>& type);

  void CheckHomeLesson();

 private:
  engine::Routine StartWhenCalm();

  engine::Routine waiting_;
};

}  // namespace game

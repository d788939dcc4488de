#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// Starts the home screen's lesson, the tutorial controller's "start" trigger, when home is shown to stay: a player
// still in the introduction passes home on the way into the next level, and the lesson must not open over that level.
class HomeLessonTrigger : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<HomeLessonTrigger>& type);

  void CheckHomeLesson();
};

}  // namespace game

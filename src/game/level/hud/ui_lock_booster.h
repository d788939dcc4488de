#pragma once

#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace game {

// The lock overlay of the clock or magnet button: there while the player is below the booster's level, with the
// booster's count out of sight meanwhile.
class UILockBooster : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UILockBooster>& type);

  void Check(int level);

  engine::Handle<engine::Text> text;
  engine::Handle<engine::SceneObject> countBadge;
};

}  // namespace game

#pragma once

#include <string>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/state/state_fixture.h"

namespace widgets_test {

// The player's parts and a small tuning (a star chest of 10 stars), with canvas objects made on demand.
class WidgetsTest : public state_test::StateTest {
 protected:
  // A canvas object under parent, or a root without one.
  static engine::SceneObject& Make(const std::string& name, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& object = engine::World::Get().CreateObject(name);
    if (parent) object.SetParent(parent, false);
    object.AddComponent<engine::RectTransform>();
    return object;
  }
  // Frames of 1/60 s until that many seconds have passed.
  void Seconds(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }
};

}  // namespace widgets_test

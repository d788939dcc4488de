#pragma once

#include <glm/glm.hpp>

#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/world.h"
#include "framework/framework_test.h"

namespace controls_test {

// A 750 x 1334 canvas at a scale of one, so canvas units are window pixels, and real pointer input.
class ControlsTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::CanvasSystem::Get().SetScreen({750, 1334});
    canvas = &engine::World::Get().CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
  }

  // A child whose bottom-left corner (and pivot) sits at position in its parent's bottom-left frame.
  static engine::SceneObject& Box(engine::SceneObject& parent, std::string name, glm::vec2 position, glm::vec2 size,
                                  bool tappable = true) {
    engine::SceneObject& child = parent.AddChild(std::move(name));
    child.AddComponent<engine::RectTransform>().Set({0, 0}, {0, 0}, {0, 0}, position, size);
    if (tappable) child.AddComponent<engine::Image>();
    return child;
  }
  static engine::RectTransform& Rect(engine::SceneObject& object) {
    return *object.GetComponent<engine::RectTransform>();
  }

  engine::CanvasInput& Input() { return engine::CanvasSystem::Get().Input(); }
  void Press(glm::vec2 at) {
    Input().PointerDown(at);
    Frame();
  }
  // Moves in steps frames from where the pointer is to `to`.
  void MoveTo(glm::vec2 to, int steps = 4) {
    glm::vec2 from = Input().PointerPosition();
    for (int i = 1; i <= steps; ++i) {
      Input().PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      Frame();
    }
  }
  void Release() {
    Input().PointerUp(Input().PointerPosition());
    Frame();
  }
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 4) {
    Press(from);
    MoveTo(to, steps);
    Release();
  }
  void Tap(glm::vec2 at) {
    Input().PointerDown(at);
    Input().PointerUp(at);
    Frame(2);
  }

  engine::SceneObject* canvas = nullptr;
};

}  // namespace controls_test

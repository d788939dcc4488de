#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/canvas_types.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite_info.h"
#include "engine/canvas/text_metrics.h"
#include "scene_fixture.h"

namespace canvas_testing {

// A stand-in for the text module: every code point is half the font size wide and a line is one font size
// high; wrapping breaks between any two code points. A box's text starts at its top left.
class FixedAdvanceMetrics : public engine::TextMetrics {
 public:
  static float Advance(const engine::TextStyle& style) { return style.fontSize * 0.5f; }

  glm::vec2 Measure(std::string_view text, const engine::TextStyle& style, float maxWidth) const override;
  std::optional<std::string> LinkAt(std::string_view text, const engine::TextStyle& style, glm::vec2 box,
                                    glm::vec2 point) const override;
  engine::CaretPlace CaretAt(std::string_view text, const engine::TextStyle& style, glm::vec2 box,
                             int index) const override;
  int CaretIndexAt(std::string_view text, const engine::TextStyle& style, glm::vec2 box,
                   glm::vec2 point) const override;
};

// A clean world and canvas system, with the stand-in metrics and a small sprite table:
// "ui/panel" 200 x 100 with borders of 20, "ui/icon" 64 x 32.
class CanvasTest : public testing_support::SceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // One frame as the frame loop runs it: input first, then the world's phases, then the canvas pass.
  void UiFrame(int count = 1);

  // A root canvas on a screen of the given pixels.
  engine::SceneObject& MakeCanvas(glm::vec2 screen = {750, 1334}, std::string name = "Canvas");
  // A child with a rectangle: anchors, pivot, anchored position, size delta.
  static engine::SceneObject& AddRect(engine::SceneObject& parent, std::string name, glm::vec2 anchorMin,
                                      glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position, glm::vec2 size);
  // A child of a fixed size with its bottom-left corner at position, pivot there too.
  static engine::SceneObject& AddBox(engine::SceneObject& parent, std::string name, glm::vec2 position, glm::vec2 size);
  static engine::CanvasRect WorldRect(engine::SceneObject& object);

  engine::CanvasInput& Input() { return engine::CanvasSystem::Get().Input(); }
  // A press and a release at one point, given in one go, and the frames they take.
  void Tap(glm::vec2 point);
  // Presses at from, moves to to in steps frames, releases there.
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 5);
};

}  // namespace canvas_testing

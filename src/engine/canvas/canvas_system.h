#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {

class Canvas;
class CanvasInput;
struct CanvasDrawList;

// The canvases of the process: the screen they fit, the routing of pointer input to them, the layout pass and
// the draw list. Each frame the frame loop hands it the input, calls Input().Process() before the updates,
// Update() after the late updates, then BuildDrawList() for the renderer.
class CanvasSystem {
 public:
  static CanvasSystem& Get();

  // The window's drawing area in pixels; origin is where it starts inside the window (side bars), bottom left.
  void SetScreen(glm::vec2 sizePixels, glm::vec2 originPixels = {0, 0});
  glm::vec2 ScreenSize() const { return screenSize_; }
  glm::vec2 ScreenOrigin() const { return screenOrigin_; }

  CanvasInput& Input() { return *input_; }

  // Fits the canvases to the screen, catches changes in their trees and runs the layout pass.
  void Update();
  // The frame's drawing, canvas after canvas in sorting order, each in hierarchy order.
  void BuildDrawList(CanvasDrawList& list) const;

  // The canvases at the top of their trees, active, in drawing order (lowest sorting order first; equal orders in
  // the order of the scene).
  std::vector<Canvas*> SortedCanvases() const;

  // Canvases join while enabled in an active object, from their enable and disable hooks, so that the system
  // never has to search the scene for them.
  void Join(Canvas& canvas);
  void Leave(Canvas& canvas);

  // Forgets the screen, the input state, the joined canvases and every layout mark.
  void Reset();

 private:
  CanvasSystem();
  ~CanvasSystem();

  glm::vec2 screenSize_{750, 1334};
  glm::vec2 screenOrigin_{0, 0};
  std::unique_ptr<CanvasInput> input_;
  std::vector<Canvas*> joined_;
};

}  // namespace engine

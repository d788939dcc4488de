#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

// The root of a tree of canvas objects, on an object with a RectTransform at the top of the scene. It scales a
// reference resolution to the screen: the scale factor blends (in log space) the width ratio and the height
// ratio by match (0 follows the width, 1 the height), and the canvas is the screen divided by that factor, so its
// units stay those of the reference whatever the window. Canvas space starts at the bottom left, y up, and its
// units are world units. Canvases draw in ascending sorting order, so popups can sit over views.
class Canvas : public Component {
 public:
  static void Reflect(TypeInfo<Canvas>& type);

  glm::vec2 referenceResolution{750, 1334};
  float match = 0;
  int sortingOrder = 0;

  float ScaleFactor() const { return scaleFactor_; }
  // The canvas's size in canvas units.
  glm::vec2 Size() const { return size_; }
  // Window pixels (origin bottom left) to canvas units and back.
  glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const;
  glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;

  // Fits the canvas to the screen the canvas system knows; it calls this every frame.
  void Fit();

  void OnEnable() override;
  void OnDisable() override;

 private:
  float scaleFactor_ = 1;
  glm::vec2 size_{750, 1334};
  glm::vec2 origin_{0, 0};
};

}  // namespace engine

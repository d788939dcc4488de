#pragma once

#include <glm/glm.hpp>

#include <string>

#include "engine/core/reflection.h"

namespace game {

// One row of a designer's table of screen shapes: the reference width and height whose quotient is the row's
// aspect ratio.
struct CameraBaseData {
  static void Reflect(engine::TypeInfo<CameraBaseData>& type);

  // "9 : 19.5": the row's label.
  std::string name() const;
  // Width over height; a row of zero width counts as a square.
  float Ratio() const;

  glm::vec2 cameraWH{0, 0};
};

// How the level camera frames the pile on one screen shape.
struct CameraRatioData : CameraBaseData {
  static void Reflect(engine::TypeInfo<CameraRatioData>& type);

  float orthographicSize = 0;
  glm::vec3 position{0, 0, 0};
};

// How a canvas follows one screen shape: 0 keeps to the reference width, 1 to its height.
struct CanvasRatioData : CameraBaseData {
  static void Reflect(engine::TypeInfo<CanvasRatioData>& type);

  float whRatio = 0;
};

// Where a canvas rectangle sits on one screen shape.
struct RectRatioData : CameraBaseData {
  static void Reflect(engine::TypeInfo<RectRatioData>& type);

  glm::vec2 anchoredPosition{0, 0};
};

// A float as the labels write it: the shortest text that reads back the same ("9", "19.5").
std::string FloatText(float value);

}  // namespace game

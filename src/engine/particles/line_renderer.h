#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <vector>

#include "engine/canvas/canvas_drawer.h"
#include "engine/canvas/sprite_info.h"
#include "engine/core/color.h"
#include "engine/render/quad_geometry.h"
#include "engine/scene/component.h"

namespace engine {

// A ribbon through points that always faces the camera (bolts, beams). Points are in the world, or in the object's
// own space when worldSpace is off. Width and colour run from the first point to the last: without endWidth or
// endColor they stay constant. The sprite is stretched once along the whole line. Under a Canvas the line draws
// in the canvas (points in canvas units, in hierarchy order), elsewhere in the world.
class LineRenderer : public Component, public CanvasDrawer {
 public:
  static void Reflect(TypeInfo<LineRenderer>& type);
  // Every enabled line of an active object, in the order they were enabled.
  static const std::vector<LineRenderer*>& Enabled();

  std::vector<glm::vec3> points;
  bool worldSpace = true;
  float width = 0.1f;
  std::optional<float> endWidth;
  float widthMultiplier = 1;
  Color color;
  std::optional<Color> endColor;
  SpriteName sprite;
  BlendMode blend = BlendMode::Alpha;

  int PointCount() const { return static_cast<int>(points.size()); }
  void SetPositions(std::vector<glm::vec3> positions) { points = std::move(positions); }
  // Grows the list when index is past its end.
  void SetPosition(int index, glm::vec3 position);

  bool DrawsOnCanvas() const;
  std::vector<glm::vec3> WorldPoints() const;
  // Full width and colour at each point, by its share of the line's length.
  void PointLooks(const std::vector<glm::vec3>& worldPoints, std::vector<float>& widths,
                  std::vector<Color>& colors) const;

  void OnEnable() override;
  void OnDisable() override;
  void DrawOnCanvas(CanvasDrawContext& context) const override;
};

}  // namespace engine

#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <span>

#include "engine/render/quad_geometry.h"
#include "engine/render/render_ids.h"

namespace engine {

// A rectangle in its own frame, placed on the canvas by a transform. Canvas units, y up.
struct CanvasQuad {
  TextureId texture;  // none: plain colour
  glm::vec2 min{0};
  glm::vec2 max{1};
  glm::mat4 transform{1};
  glm::vec4 region{0, 0, 1, 1};  // (x, y, width, height) of the texture, 0 to 1 from its top left
  glm::vec4 color{1};
  BlendMode blend = BlendMode::Alpha;
};

// A picture cut into nine parts: corners keep their size, edges and middle stretch.
struct SlicedQuad {
  CanvasQuad quad;
  glm::vec4 border{0};        // left, bottom, right, top, in canvas units on the rectangle
  glm::vec4 regionBorder{0};  // the same edges as fractions of the texture
  bool fillCenter = true;
};

enum class QuadFill { Horizontal, Vertical, Radial };

// A picture shown in part: from the left (or bottom), or swept clockwise about a point; reversed from the other side.
struct FilledQuad {
  CanvasQuad quad;
  QuadFill method = QuadFill::Horizontal;
  float amount = 1;
  bool reverse = false;
  // Radial: the sweep turns about pivot (0 to 1 across the rectangle) through range degrees clockwise, starting
  // at startAngle (degrees clockwise from straight up); reversed, it runs back from the range's far end. The
  // default is a whole turn about the middle from the top.
  glm::vec2 pivot{0.5f};
  float startAngle = 0;
  float range = 360;
};

// A shade over the whole canvas with a clear hole, for tutorials. The hole is axis-aligned, in canvas units.
struct DimOverlay {
  glm::vec4 color{0, 0, 0, 0.7f};
  bool hasHole = true;
  glm::vec2 holeMin{0};
  glm::vec2 holeMax{0};
  float holeCornerRadius = 0;
  float feather = 0;  // width of the soft edge around the hole
};

struct CanvasLine {
  std::span<const glm::vec2> points;
  float width = 4;
  glm::vec4 color{1};
  // One per point when given, in place of width and color.
  std::span<const float> widths;
  std::span<const glm::vec4> colors;
  TextureId texture;  // stretched along the line
  glm::vec4 region{0, 0, 1, 1};
  BlendMode blend = BlendMode::Alpha;
};

// The 2D layer of a frame, in painter's order. Canvas units span `Size()` over the whole viewport, origin bottom left.
class CanvasList {
 public:
  explicit CanvasList(glm::vec2 size = {750, 1334});

  void Reset(glm::vec2 size);
  glm::vec2 Size() const { return size_; }

  void AddQuad(const CanvasQuad& quad);
  void AddSliced(const SlicedQuad& sliced);
  void AddFilled(const FilledQuad& filled);
  void AddDimOverlay(const DimOverlay& overlay);
  void AddLine(const CanvasLine& line);
  // A particle or any small picture turned about its centre (degrees, counter-clockwise).
  void AddSprite(TextureId texture, glm::vec2 center, glm::vec2 size, float rotation, glm::vec4 color,
                 glm::vec4 region = {0, 0, 1, 1}, BlendMode blend = BlendMode::Alpha);

  void PushRectMask(glm::vec2 min, glm::vec2 max, const glm::mat4& transform = glm::mat4(1));
  // Only the picture's opaque pixels (alpha at least one half) let through what follows.
  void PushImageMask(const CanvasQuad& quad);
  // The same, with the picture cut in nine as AddSliced cuts it.
  void PushSlicedMask(const SlicedQuad& sliced);
  void PopMask();

  const QuadGeometry& Geometry() const { return geometry_; }

 private:
  void AddRegionRect(const CanvasQuad& quad, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax);
  void AddRadial(const FilledQuad& filled);

  glm::vec2 size_;
  QuadGeometry geometry_;
};

}  // namespace engine

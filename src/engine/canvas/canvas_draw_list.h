#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/canvas/canvas_geometry.h"
#include "engine/canvas/text_style.h"
#include "engine/core/color.h"
#include "engine/core/object.h"

namespace engine {

struct Bitmap;

// What the canvases draw in one frame, in drawing order. Positions are canvas units (bottom left origin, y up)
// of the canvas layer they follow; quads are four corners, so rotated and squashed objects come out as they are.
// Colours are straight RGBA with the alpha of the enclosing canvas groups already multiplied in.

// Where a quad's picture comes from: a sprite by name ("atlas/sprite_name"), or, when the name is empty and
// texture is not 0, a texture of the renderer with a uv rectangle (u0, v0, u1, v1); or, with neither, a picture
// made at run time (a download), which the painter makes a texture of while it lives. None means plain colour.
struct CanvasSpriteRef {
  std::string sprite;
  std::uint32_t texture = 0;
  glm::vec4 uv{0, 0, 1, 1};
  std::shared_ptr<const Bitmap> bitmap;

  bool IsPlain() const { return sprite.empty() && texture == 0 && !bitmap; }
};

// Starts a canvas: what follows, up to the next layer, is in its units. A unit is scaleFactor window pixels,
// and the canvas covers size units from the drawing area's origin.
struct CanvasLayerItem {
  glm::vec2 size{0, 0};
  float scaleFactor = 1;
  int sortingOrder = 0;
};

struct CanvasSpriteItem {
  CanvasCorners quad{};
  CanvasSpriteRef picture;
  Color color;
  ObjectId object;
};

// A sprite cut in nine: the corners keep their size, the edges stretch along one axis, the centre along both.
// edges are the border widths on the quad in canvas units (left, bottom, right, top), already shrunk when the
// quad is too small for them; uvEdges are the same borders as fractions of the sprite (left, bottom, right, top).
struct CanvasSlicedItem {
  CanvasCorners quad{};
  CanvasSpriteRef picture;
  Color color;
  glm::vec4 edges{0, 0, 0, 0};
  glm::vec4 uvEdges{0, 0, 0, 0};
  bool fillCenter = true;
  ObjectId object;
};

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A sprite shown in part, amount from 0 to 1. origin names where the fill starts: horizontal 0 left, 1 right;
// vertical 0 bottom, 1 top; radial 90 a corner, 0 bottom left, 1 top left, 2 top right, 3 bottom right;
// radial 180 and 360 an edge, 0 bottom, 1 left, 2 top, 3 right. Radial fills turn clockwise when asked.
struct CanvasFilledItem {
  CanvasCorners quad{};
  CanvasSpriteRef picture;
  Color color;
  FillMethod method = FillMethod::Horizontal;
  int origin = 0;
  float amount = 1;
  bool clockwise = true;
  ObjectId object;
};

// A run of text for the text module to shape and lay out in a box of the given size (canvas units, y up), then
// to map onto the quad, box corner to quad corner; so scaled, squashed or turned text keeps its lines.
// visibleCount limits the code points drawn, -1 for all.
struct CanvasTextItem {
  CanvasCorners quad{};
  glm::vec2 box{0, 0};
  std::string text;
  TextStyle style;
  Color color;
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;
  int visibleCount = -1;
  ObjectId object;
};

enum class MaskKind { Rect, Shape };

// Clips what follows up to the matching pop. A rect mask clips to clip, an axis-aligned rectangle already cut to
// the rect masks around it. A shape mask takes its shape from the item right after the push, which writes the
// stencil and shows only when drawShape. depth counts the masks open, this one included.
struct CanvasMaskPush {
  MaskKind kind = MaskKind::Rect;
  CanvasRect clip;
  bool drawShape = true;
  int depth = 1;
  ObjectId object;
};

struct CanvasMaskPop {
  MaskKind kind = MaskKind::Rect;
  int depth = 1;
};

// A dim colour over the quad with a clear hole (an axis-aligned rectangle), to point at one thing on screen.
struct CanvasCutoutItem {
  CanvasCorners quad{};
  Color color;
  CanvasRect hole;
  bool hasHole = false;
  ObjectId object;
};

// One small picture of a particle system, turned about its centre (degrees, counter-clockwise).
struct CanvasParticle {
  glm::vec2 center{0, 0};
  glm::vec2 size{0, 0};
  float rotation = 0;
  Color color;
};

// The particles of one system, oldest first, all showing one sprite (plain colour when the name is empty).
struct CanvasParticlesItem {
  std::string sprite;
  bool additive = false;
  std::vector<CanvasParticle> particles;
  ObjectId object;
};

// A ribbon through points, the sprite stretched along it; widths and colours are given at every point.
struct CanvasLineItem {
  std::vector<glm::vec2> points;
  std::vector<float> widths;
  std::vector<Color> colors;
  std::string sprite;
  bool additive = false;
  ObjectId object;
};

using CanvasDrawItem =
    std::variant<CanvasLayerItem, CanvasSpriteItem, CanvasSlicedItem, CanvasFilledItem, CanvasTextItem, CanvasMaskPush,
                 CanvasMaskPop, CanvasCutoutItem, CanvasParticlesItem, CanvasLineItem>;

struct CanvasDrawList {
  // The drawing area in window pixels, origin bottom left.
  glm::vec2 viewportOrigin{0, 0};
  glm::vec2 viewportSize{0, 0};
  std::vector<CanvasDrawItem> items;

  void Clear() { items.clear(); }
};

}  // namespace engine

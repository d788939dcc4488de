#pragma once

#include <glm/vec2.hpp>

#include <cstddef>
#include <memory>

#include "engine/canvas/canvas_draw_list.h"
#include "engine/canvas_render/glyph_textures.h"
#include "engine/canvas_render/sprite_textures.h"
#include "engine/canvas_render/text_painter.h"

namespace engine {

class CanvasList;
class Renderer;
class TextLayoutCache;
struct Frame;

// Turns the canvases' draw list into the renderer's 2D layer, and owns what that needs on the GPU: the sprite
// atlases' textures and the glyph atlas's pages. Made after the renderer, destroyed before it.
class CanvasPainter {
 public:
  // layouts: the ones the installed text metrics measure with (see InstallTextMetrics).
  CanvasPainter(Renderer& renderer, std::shared_ptr<TextLayoutCache> layouts);
  ~CanvasPainter();
  CanvasPainter(const CanvasPainter&) = delete;
  CanvasPainter& operator=(const CanvasPainter&) = delete;

  // Replaces out with the list's drawing in pixels of the list's viewport, and uploads the glyphs it needs.
  // The renderer must draw it over that viewport alone (Frame::area), as the other overload arranges.
  void Paint(const CanvasDrawList& list, CanvasList& out);
  // The atlas textures, shared with what draws effects in the world.
  SpriteTextures& Sprites() { return sprites_; }
  // Paints into the frame's canvas and sets the frame's area to the list's viewport when that is not the
  // whole window (side bars).
  void Paint(const CanvasDrawList& list, Frame& frame);

  TextPainter& Lettering() { return text_; }
  GlyphAtlas& Glyphs() { return glyphs_.Atlas(); }
  // Dirty glyph regions copied to textures, counted over all frames.
  int GlyphUploadCount() const { return glyphs_.UploadCount(); }

 private:
  void PaintItems(const CanvasDrawList& list, CanvasList& out);
  void PaintSprite(const CanvasSpriteItem& item, CanvasList& out);
  void PaintParticles(const CanvasParticlesItem& item, CanvasList& out);
  void PaintLine(const CanvasLineItem& item, CanvasList& out);
  PaintPicture PictureNamed(const std::string& sprite);
  void PaintSliced(const CanvasSlicedItem& item, CanvasList& out);
  void PaintFilled(const CanvasFilledItem& item, CanvasList& out);
  void PaintCutout(const CanvasCutoutItem& item, CanvasList& out);
  // Opens a mask; a shape mask takes the item after it as its shape. The count of items used.
  std::size_t PushMask(const CanvasDrawList& list, std::size_t at, CanvasList& out);
  // Draws the shape when the mask shows it and masks with it; false when the item is no shape.
  bool PushShapeMask(const CanvasDrawItem& shape, const CanvasMaskPush& push, CanvasList& out);
  void PopMask(CanvasList& out);

  SpriteTextures sprites_;
  GlyphTextures glyphs_;
  TextPainter text_;
  // While painting: the current canvas's pixels per unit, the drawing area and the masks open.
  float pixelsPerUnit_ = 1;
  // Scratch for a line in pixels; the canvas list copies it at once.
  std::vector<glm::vec2> linePoints_;
  std::vector<float> lineWidths_;
  std::vector<glm::vec4> lineColors_;
  glm::vec2 viewport_{0, 0};
  int openMasks_ = 0;
};

}  // namespace engine

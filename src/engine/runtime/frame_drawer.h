#pragma once

#include <memory>

#include "engine/assets/bitmap.h"
#include "engine/canvas/canvas_draw_list.h"
#include "engine/render/frame.h"

namespace engine {

class CanvasPainter;
class Renderer;
class SceneRenderer;

// Draws the world and its canvases into the current GL context: the game's window each frame, the driver's
// offscreen surface when it takes a picture.
class FrameDrawer {
 public:
  FrameDrawer();
  ~FrameDrawer();

  void Draw(glm::ivec2 drawableSize);
  // Waits until the GPU has drawn everything (for timing).
  void Finish() const;
  Renderer& GetRenderer() { return *renderer_; }
  const FrameStats& Stats() const;
  Bitmap ReadPixels() const;

 private:
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<CanvasPainter> painter_;
  CanvasDrawList canvas_;
  Frame frame_;
};

}  // namespace engine

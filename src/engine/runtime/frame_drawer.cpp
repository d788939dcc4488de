/*
 * Gathers one frame's world and canvas into a shared Frame and renders it in a single pass through
 * the renderer. The scene and the painter each hold a reference to that renderer, so it is created
 * first.
 */
#include "engine/runtime/frame_drawer.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas_render/canvas_painter.h"
#include "engine/render/renderer.h"
#include "engine/runtime/screen_area.h"
#include "engine/runtime/shared_content.h"
#include "engine/scene_render/scene_renderer.h"

namespace engine {

FrameDrawer::FrameDrawer()
    : renderer_(std::make_unique<Renderer>()),
      scene_(std::make_unique<SceneRenderer>(*renderer_)),
      painter_(std::make_unique<CanvasPainter>(*renderer_, SharedTextLayouts())) {
  // The callback reaches the painter through this drawer, so it must not be called once painter_
  // has been reset.
  scene_->SetEffectTextures([this](int atlas) { return painter_->Sprites().AtlasTexture(atlas); });
}

// The painter and the scene's textures go before the renderer that made them.
FrameDrawer::~FrameDrawer() {
  painter_.reset();
  scene_.reset();
}

void FrameDrawer::Draw(glm::ivec2 drawableSize) {
  frame_ = Frame();
  frame_.viewportSize = drawableSize;
  glm::ivec4 area = GameArea(drawableSize);
  // Set only when there are bars at the sides; otherwise the area keeps Frame's default.
  if (area.z != drawableSize.x) frame_.area = area;
  frame_.barColor = {0.08f, 0.12f, 0.3f, 1};
  scene_->BuildWorld(frame_);
  CanvasSystem::Get().BuildDrawList(canvas_);
  painter_->Paint(canvas_, frame_);
  renderer_->Render(frame_);
}

void FrameDrawer::Finish() const { renderer_->Finish(); }

const FrameStats& FrameDrawer::Stats() const { return renderer_->Stats(); }

Bitmap FrameDrawer::ReadPixels() const { return renderer_->ReadPixels(); }

}  // namespace engine

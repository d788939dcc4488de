#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/frame.h"
#include "engine/render/renderer.h"

namespace engine {

// Turns the world into the renderer's frame: the main camera and light, and every visible mesh renderer with its
// outline and pictures. The app adds the canvas to the same frame before drawing it.
class SceneRenderer {
 public:
  explicit SceneRenderer(Renderer& renderer);

  // The world part of a frame for a viewport of this many pixels.
  void BuildWorld(Frame& frame);
  Renderer& GetRenderer() { return renderer_; }
  // The renderer's texture of a built atlas for tile faces, with each picture's soft shadow baked in; made on first
  // use.
  TextureId AtlasTexture(int atlas);
  // Where world effects (particles, lines) take their atlas textures from: the canvas's, as they are drawn.
  void SetEffectTextures(std::function<TextureId(int atlas)> lookup) { effectTextures_ = std::move(lookup); }

 private:
  MeshId MeshNamed(const std::string& name);
  void AddMesh(Frame& frame, const class MeshRenderer& renderer);

  Renderer& renderer_;
  std::map<std::string, MeshId> meshes_;
  TextureId& Slot(std::vector<TextureId>& textures, int atlas);

  std::vector<TextureId> atlasTextures_;
  std::function<TextureId(int atlas)> effectTextures_;
  std::vector<std::string> reported_;
};

}  // namespace engine

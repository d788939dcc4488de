#pragma once

#include <glm/vec2.hpp>

#include <memory>

#include "engine/assets/bitmap.h"
#include "engine/render/frame.h"
#include "engine/render/mesh_data.h"
#include "engine/render/render_ids.h"

namespace engine {

// Draws frames with OpenGL ES 3 into the current context's window. Made after the window opens and destroyed
// before it closes; it owns the textures and meshes it makes.
class Renderer {
 public:
  // Throws std::runtime_error when a program does not compile (which names it).
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // mipmaps: for pictures seen small or at a slant in the world (tile faces).
  TextureId CreateTexture(const Bitmap& image, bool mipmaps = false);
  // Transparent, to be filled in parts (a glyph atlas).
  TextureId CreateTexture(glm::ivec2 size, bool mipmaps = false);
  // Replaces the pixels from `offset` (from the top left); false for an unknown id or a region past the edge.
  bool UpdateTexture(TextureId texture, glm::ivec2 offset, const Bitmap& pixels);
  void DestroyTexture(TextureId texture);
  // {0, 0} for an unknown id.
  glm::ivec2 TextureSize(TextureId texture) const;

  // The shadow caster, when given, stands in for the mesh in the shadow pass: a coarser shape casts nearly the
  // same soft shadow for a fraction of the vertices. Throws std::invalid_argument for malformed mesh data.
  MeshId CreateMesh(const MeshData& mesh, const MeshData* shadowCaster = nullptr);
  void DestroyMesh(MeshId mesh);

  void Render(const Frame& frame);
  const FrameStats& Stats() const { return stats_; }
  // The last frame as drawn, rows from the top; call it before the window presents.
  Bitmap ReadPixels() const;
  // Waits until the drawing is done (for timing).
  void Finish() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
  FrameStats stats_;
};

}  // namespace engine

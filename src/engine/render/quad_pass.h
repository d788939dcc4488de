#pragma once

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>

#include <set>

#include "engine/render/draw_counter.h"
#include "engine/render/gl_program.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/quad_geometry.h"
#include "engine/render/slot_table.h"

namespace engine {

// Draws gathered quads batch by batch: the canvas, and the world's particles and lines.
class QuadPass {
 public:
  QuadPass();
  ~QuadPass();
  QuadPass(const QuadPass&) = delete;
  QuadPass& operator=(const QuadPass&) = delete;

  // World quads test against the world's depth without writing it; canvas quads ignore depth.
  void Draw(const QuadGeometry& geometry, const glm::mat4& projection, bool depthTest, SlotTable<GpuTexture>& textures,
            GLuint whiteTexture, DrawCounter& counter);

 private:
  void Upload(const QuadGeometry& geometry);
  void BindTextures(const QuadBatch& batch, SlotTable<GpuTexture>& textures, GLuint whiteTexture);
  void SetStencil(const QuadBatch& batch) const;

  GlProgram program_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLint alphaTest_ = -1;
  std::set<std::uint32_t> reportedTextures_;
};

}  // namespace engine

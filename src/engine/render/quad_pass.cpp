/*
 * Draws the batches of a QuadGeometry in their order, each with one call. Draw uploads the whole
 * geometry, sets the blending state, and for each batch sets the stencil, binds textures and draws
 * its index range. Masks work by counting in the stencil: a push raises the pixels of its shape by
 * one, shapes inside draw where the count equals their level, and a pop lowers the pixels again.
 * With masks, the stencil therefore has to be 0 under the shapes beforehand.
 */
#include "engine/render/quad_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/shader_sources.h"

namespace engine {

QuadPass::QuadPass() : program_("quad", shaders::kQuadVertex, shaders::kQuadFragment) {
  // glUniform calls act on the program in use. The sampler units stay with the program, so setting
  // them once is enough.
  program_.Use();
  for (int slot = 0; slot < kTexturesPerBatch; ++slot) {
    glUniform1i(program_.Uniform(fmt::format("uTexture{}", slot).c_str()), slot);
  }
  alphaTest_ = program_.Uniform("uAlphaTest");
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // The vertex array remembers this index buffer binding, so it must be bound while the vertex
  // array is. The vertex buffer is remembered by each glVertexAttribPointer call instead.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
  glEnableVertexAttribArray(shaders::kQuadPosition);
  glVertexAttribPointer(shaders::kQuadPosition, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(QuadVertex, position)));
  glEnableVertexAttribArray(shaders::kQuadUv);
  glVertexAttribPointer(shaders::kQuadUv, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(QuadVertex, uv)));
  glEnableVertexAttribArray(shaders::kQuadColor);
  // Normalized, so byte 255 reaches the shader as 1.0.
  glVertexAttribPointer(shaders::kQuadColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(QuadVertex, color)));
  glEnableVertexAttribArray(shaders::kQuadParams);
  // Not normalized: the slot and blend numbers arrive as they are, 255 staying 255.
  glVertexAttribPointer(shaders::kQuadParams, 4, GL_UNSIGNED_BYTE, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(QuadVertex, params)));
  glBindVertexArray(0);
}

QuadPass::~QuadPass() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

// Leaves the vertex array bound, and the draw calls in Draw rely on that.
void QuadPass::Upload(const QuadGeometry& geometry) {
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.Vertices().size() * sizeof(QuadVertex)),
               geometry.Vertices().data(), GL_STREAM_DRAW);
  // Goes to the index buffer through the vertex array bound above.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.Indices().size() * sizeof(std::uint32_t)),
               geometry.Indices().data(), GL_STREAM_DRAW);
}

void QuadPass::BindTextures(const QuadBatch& batch, SlotTable<GpuTexture>& textures, GLuint whiteTexture) {
  for (int slot = 0; slot < batch.textureCount; ++slot) {
    const TextureId id = batch.textures[static_cast<size_t>(slot)];
    const GpuTexture* texture = textures.Find(id.value);
    // An unknown texture is logged once per id and replaced by the white one, so the batch is
    // still drawn.
    if (texture == nullptr && reportedTextures_.insert(id.value).second) {
      LogError("frame draws an unknown texture {}", id.value);
    }
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(slot));
    glBindTexture(GL_TEXTURE_2D, texture != nullptr ? texture->id : whiteTexture);
  }
  // Other code that binds a texture without choosing a unit then reaches unit 0.
  glActiveTexture(GL_TEXTURE0);
}

void QuadPass::SetStencil(const QuadBatch& batch) const {
  switch (batch.kind) {
    case BatchKind::Draw:
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      glStencilFunc(GL_EQUAL, batch.stencilLevel, 0xff);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      glStencilMask(0x00);
      break;
    case BatchKind::MaskPush:
    case BatchKind::MaskPop:
      // Mask shapes change only the stencil and leave no colour.
      glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      glStencilMask(0xff);
      if (batch.kind == BatchKind::MaskPush) {
        glStencilFunc(GL_EQUAL, batch.stencilLevel, 0xff);
        // A pixel is raised only while it equals the level, so overlapping triangles count once:
        // the first takes it from 0 to 1, and the second finds 1 and leaves it. Pixels outside an
        // outer mask don't match either, which nests the masks.
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
      } else {
        // Takes the raised pixels from level + 1 back to level, again just once where triangles
        // overlap.
        glStencilFunc(GL_EQUAL, batch.stencilLevel + 1, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
      }
      break;
  }
  // No alpha lies below -1, so that value turns the threshold off. A pop keeps its push's setting
  // and so lowers just the pixels that were raised.
  glUniform1f(alphaTest_, batch.alphaTest ? 0.5f : -1.f);
}

void QuadPass::Draw(const QuadGeometry& geometry, const glm::mat4& projection, bool depthTest,
                    SlotTable<GpuTexture>& textures, GLuint whiteTexture, DrawCounter& counter) {
  if (geometry.Batches().empty()) return;
  Upload(geometry);
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(projection));
  // Without masks SetStencil never runs, so a threshold left by an earlier masked draw has to be
  // reset here.
  glUniform1f(alphaTest_, -1.f);
  if (depthTest) {
    glEnable(GL_DEPTH_TEST);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const bool masked = std::any_of(geometry.Batches().begin(), geometry.Batches().end(),
                                  [](const QuadBatch& batch) { return batch.kind != BatchKind::Draw; });
  // Without masks each batch is at level 0, so the stencil test is left out.
  if (masked) glEnable(GL_STENCIL_TEST);
  for (const QuadBatch& batch : geometry.Batches()) {
    // A mask without triangles raises no pixel, so the shapes inside it find no matching level and
    // stay hidden.
    if (batch.indexCount == 0) continue;
    if (masked) SetStencil(batch);
    BindTextures(batch, textures, whiteTexture);
    // OpenGL wants the start in bytes: firstIndex 6 becomes offset 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
    counter.draws++;
  }
  // The last batch may be a pop, which leaves colour writes off. Clears obey the colour, stencil
  // and depth masks too, so all three are opened again.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilMask(0xff);
  glDisable(GL_STENCIL_TEST);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace engine

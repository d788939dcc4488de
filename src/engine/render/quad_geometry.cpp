/*
 * Collects shapes into one vertex list, one index list and a list of batches that refer to ranges
 * of the indices. SlotFor picks or opens the batch for a shape, and AppendTriangles then adds to
 * the last batch, so they must run in that order. Masks are batches of their own, and the number
 * of open masks is the stencil level of what is drawn inside.
 */
#include "engine/render/quad_geometry.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

glm::u8vec4 ToBytes(glm::vec4 color) {
  const glm::vec4 scaled = glm::round(glm::clamp(color, 0.f, 1.f) * 255.f);
  return glm::u8vec4(scaled);
}

}  // namespace

void QuadGeometry::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  masks_.clear();
}

void QuadGeometry::AddQuad(const std::array<glm::vec3, 4>& corners, const std::array<glm::vec2, 4>& uvs,
                           glm::vec4 color, TextureId texture, BlendMode blend) {
  std::array<ShapeVertex, 4> vertices;
  for (size_t i = 0; i < 4; ++i) vertices[i] = {corners[i], uvs[i], color};
  // Two triangles that share the diagonal from corner 0 to corner 2.
  static constexpr std::array<std::uint32_t, 6> kIndices{0, 1, 2, 0, 2, 3};
  AddShape(vertices, kIndices, texture, blend);
}

void QuadGeometry::AddShape(std::span<const ShapeVertex> vertices, std::span<const std::uint32_t> indices,
                            TextureId texture, BlendMode blend) {
  // Leaving here keeps an empty shape from opening a batch or using up a texture slot.
  if (indices.empty()) return;
  AppendTriangles(vertices, indices, SlotFor(texture), blend);
}

std::uint8_t QuadGeometry::SlotFor(TextureId texture) {
  const int level = MaskDepth();
  // Only the last batch may be extended, as going back to an earlier one would break painter's
  // order.
  if (batches_.empty() || batches_.back().kind != BatchKind::Draw || batches_.back().stencilLevel != level) {
    batches_.push_back({.firstIndex = static_cast<std::uint32_t>(indices_.size()), .stencilLevel = level});
  }
  // A shape without a texture needs no slot, so it fits even into a batch whose slots are full.
  if (!texture) return kNoTexture;
  QuadBatch* batch = &batches_.back();
  for (int slot = 0; slot < batch->textureCount; ++slot) {
    if (batch->textures[static_cast<size_t>(slot)] == texture) return static_cast<std::uint8_t>(slot);
  }
  // With four slots taken, a fifth texture starts a new batch and gets slot 0 there.
  if (batch->textureCount == kTexturesPerBatch) {
    batches_.push_back({.firstIndex = static_cast<std::uint32_t>(indices_.size()), .stencilLevel = level});
    batch = &batches_.back();
  }
  batch->textures[static_cast<size_t>(batch->textureCount)] = texture;
  return static_cast<std::uint8_t>(batch->textureCount++);
}

void QuadGeometry::AppendTriangles(std::span<const ShapeVertex> vertices, std::span<const std::uint32_t> indices,
                                   std::uint8_t slot, BlendMode blend) {
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  for (const ShapeVertex& vertex : vertices) {
    vertices_.push_back({vertex.position, vertex.uv, ToBytes(vertex.color),
                         glm::u8vec4(slot, blend == BlendMode::Additive ? 1 : 0, 0, 0)});
  }
  // A shape's indices count from its own first vertex. For a second quad the base is 4, so 0, 1, 2
  // are stored as 4, 5, 6.
  for (std::uint32_t index : indices) indices_.push_back(base + index);
  batches_.back().indexCount += static_cast<std::uint32_t>(indices.size());
}

void QuadGeometry::PushMask(std::span<const ShapeVertex> vertices, std::span<const std::uint32_t> indices,
                            TextureId texture) {
  // The level is the depth before this push: the outermost mask carries 0 and the shapes inside it
  // 1.
  QuadBatch mask{.kind = BatchKind::MaskPush,
                 .firstIndex = static_cast<std::uint32_t>(indices_.size()),
                 .stencilLevel = MaskDepth(),
                 .alphaTest = static_cast<bool>(texture)};
  if (texture) mask.textures[0] = texture;
  mask.textureCount = texture ? 1 : 0;
  batches_.push_back(mask);
  AppendTriangles(vertices, indices, texture ? 0 : kNoTexture, BlendMode::Alpha);
  // Saved after the triangles are added, so the copy has the final index count that PopMask needs.
  masks_.push_back(batches_.back());
}

void QuadGeometry::PopMask() {
  if (masks_.empty()) {
    LogError("canvas mask popped without one pushed");
    return;
  }
  // The pop draws the push's own index range again, with the same texture and level, and so covers
  // the same pixels.
  QuadBatch pop = masks_.back();
  masks_.pop_back();
  pop.kind = BatchKind::MaskPop;
  batches_.push_back(pop);
}

}  // namespace engine

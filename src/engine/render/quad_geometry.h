#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/render_ids.h"

namespace engine {

enum class BlendMode { Alpha, Additive };

// Pictures one batch can sample; more textures in a row start a new batch.
inline constexpr int kTexturesPerBatch = 4;

struct QuadVertex {
  glm::vec3 position{};
  glm::vec2 uv{};
  glm::u8vec4 color{255};
  glm::u8vec4 params{};  // x: texture slot (kNoTexture: colour only), y: 1 for additive blending
};

inline constexpr std::uint8_t kNoTexture = 255;

struct ShapeVertex {
  glm::vec3 position{};
  glm::vec2 uv{};
  glm::vec4 color{1};
};

enum class BatchKind : std::uint8_t { Draw, MaskPush, MaskPop };

// A run of triangles drawn in one call. Draw batches show where the stencil equals their level;
// mask batches raise or lower the level inside their shape.
struct QuadBatch {
  BatchKind kind = BatchKind::Draw;
  std::array<TextureId, kTexturesPerBatch> textures{};
  int textureCount = 0;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  int stencilLevel = 0;
  bool alphaTest = false;  // a mask picture's shape is its opaque pixels
};

// Triangles of textured, coloured shapes in painter's order, gathered into as few batches as textures and
// masks allow.
class QuadGeometry {
 public:
  void Clear();
  // Corners go round the quad; uvs are 0 to 1 from the texture's top left.
  void AddQuad(const std::array<glm::vec3, 4>& corners, const std::array<glm::vec2, 4>& uvs, glm::vec4 color,
               TextureId texture, BlendMode blend);
  void AddShape(std::span<const ShapeVertex> vertices, std::span<const std::uint32_t> indices, TextureId texture,
                BlendMode blend);
  // Everything added until the matching PopMask shows only inside this shape (and inside any outer mask).
  void PushMask(std::span<const ShapeVertex> vertices, std::span<const std::uint32_t> indices, TextureId texture);
  void PopMask();

  const std::vector<QuadVertex>& Vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }
  const std::vector<QuadBatch>& Batches() const { return batches_; }
  int MaskDepth() const { return static_cast<int>(masks_.size()); }

 private:
  std::uint8_t SlotFor(TextureId texture);
  void AppendTriangles(std::span<const ShapeVertex> vertices, std::span<const std::uint32_t> indices, std::uint8_t slot,
                       BlendMode blend);

  std::vector<QuadVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<QuadBatch> batches_;
  std::vector<QuadBatch> masks_;  // the open masks' push batches, innermost last
};

}  // namespace engine

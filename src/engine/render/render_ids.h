#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// Opaque ids of the renderer's resources. A destroyed resource's id is never valid again.
struct TextureId {
  std::uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  auto operator<=>(const TextureId&) const = default;
};

struct MeshId {
  std::uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  auto operator<=>(const MeshId&) const = default;
};

}  // namespace engine

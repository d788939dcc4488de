#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class Font;

// The layers of drawn text, bottom first.
enum class GlyphLayer : uint8_t { Shadow, Outline, Fill, ColorEmoji };

// One rasterised image of a glyph. Sizes are physical pixels in 1/64 steps.
struct GlyphKey {
  const Font* font = nullptr;
  uint32_t glyph = 0;
  int32_t pixelSize = 0;  // the em size
  int32_t outline = 0;    // the outline's width; for a shadow, of the silhouette it blurs
  int32_t blur = 0;       // a shadow's blur radius
  GlyphLayer layer = GlyphLayer::Fill;

  bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
  size_t operator()(const GlyphKey& key) const {
    size_t hash = std::hash<const void*>()(key.font);
    const auto mix = [&hash](uint64_t value) {
      hash ^= std::hash<uint64_t>()(value) + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    };
    mix(key.glyph);
    mix((static_cast<uint64_t>(static_cast<uint32_t>(key.pixelSize)) << 32) | static_cast<uint32_t>(key.outline));
    mix((static_cast<uint64_t>(static_cast<uint32_t>(key.blur)) << 8) | static_cast<uint8_t>(key.layer));
    return hash;
  }
};

}  // namespace engine

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace content {

// Widths of the edges that keep their size when a sprite is stretched, in design units.
struct NineSlice {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

struct Size2 {
  float width = 0;
  float height = 0;
};

// One picture to put into an atlas: an SVG file or an emoji glyph.
struct SpriteSource {
  std::string name;
  std::filesystem::path svg;  // empty for an emoji
  std::u32string emoji;       // empty for an SVG
  std::optional<Size2> size;  // design units; an SVG without one keeps its own size
  std::optional<NineSlice> border;
  float pivotX = 0.5f;  // 0 left, 1 right
  float pivotY = 0.5f;  // 0 bottom, 1 top
};

struct AtlasDescription {
  std::string name;
  int padding = 4;  // atlas pixels between two sprites, half of it filled by their edges
  std::vector<SpriteSource> sprites;
};

// Reads and checks a description; SVG paths are resolved against artRoot. Throws std::runtime_error naming the
// file and the place of the fault.
AtlasDescription ReadAtlasDescription(const std::filesystem::path& file, const std::filesystem::path& artRoot);

// "1F441 FE0F" → the code points; throws std::invalid_argument on anything else.
std::u32string ParseCodePoints(std::string_view text);

}  // namespace content

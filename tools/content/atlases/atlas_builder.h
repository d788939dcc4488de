#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "atlas_description.h"
#include "image.h"

namespace content {

struct BuildOptions {
  float density = 1;  // atlas pixels a design unit
  std::filesystem::path emojiFont;
  int maxSide = 4096;
};

// A sprite as it lies in the atlas: its rectangle in pixels (x, y from the picture's top left) and its design values.
struct PlacedSprite {
  std::string name;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  Size2 size;
  std::optional<NineSlice> border;
  float pivotX = 0.5f;
  float pivotY = 0.5f;
};

struct BuiltAtlas {
  std::string name;
  float density = 1;
  Image image;
  std::vector<PlacedSprite> sprites;  // in the description's order
};

// Rasterises every sprite at the density, packs them and draws them into one picture, repeating each sprite's
// edge pixels into half its padding so that filtering never reads a neighbour. Throws std::runtime_error.
BuiltAtlas BuildAtlas(const AtlasDescription& description, const BuildOptions& options);

}  // namespace content

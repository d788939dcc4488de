/*
 * Turns a list of sprite sources into one packed image plus a record of where each sprite lies. A
 * first pass over the sprites checks each one, draws it at its pixel size and queues that size;
 * packing then sees all sizes at once, and a second pass copies the images into place. Images,
 * sizes and sprite records are matched by index alone, so all three must grow together. Bad input
 * ends the build with an exception.
 */
#include "atlas_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "emoji_rasteriser.h"
#include "skyline_packer.h"
#include "svg_rasteriser.h"

namespace content {
namespace {

// Far enough for the smaller mipmap levels not to pull black into an edge.
constexpr int kBleedReach = 8;

// Halves round away from zero; sizes were checked to be small and positive.
int ToPixels(float units, float density) { return std::max(1, static_cast<int>(std::lround(units * density))); }

void CheckBorder(const SpriteSource& source, Size2 size) {
  // Border and size are both in the sprite's own units, before density is applied. Borders that
  // exactly fill the size pass: 10 + 10 on a width of 20.
  if (!source.border) return;
  const NineSlice& border = *source.border;
  if (border.left + border.right > size.width || border.bottom + border.top > size.height) {
    throw std::runtime_error(
        fmt::format("sprite \"{}\": its border is larger than its size {} x {}", source.name, size.width, size.height));
  }
}

Image Rasterise(const SpriteSource& source, int width, int height, const BuildOptions& options,
                std::unique_ptr<EmojiRasteriser>& emoji) {
  if (!source.svg.empty()) return RasteriseSvg(source.svg, width, height);
  // Made at the first emoji sprite and then reused, so a description of SVG sprites alone never
  // needs the emoji font.
  if (!emoji) emoji = std::make_unique<EmojiRasteriser>(options.emojiFont);
  try {
    return emoji->Rasterise(source.emoji, width, height);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("sprite \"{}\": {}", source.name, error.what()));
  }
}

// Copies the sprite and repeats its outermost pixels `extrude` times around it.
void Blit(const Image& sprite, int left, int top, int extrude, Image& atlas) {
  // With height 4 and extrude 2, y runs from -2 to 5 and reads rows 0, 0, 0, 1, 2, 3, 3, 3. The
  // place needs extrude pixels of room on every side.
  for (int y = -extrude; y < sprite.height + extrude; ++y) {
    const int fromY = std::clamp(y, 0, sprite.height - 1);
    for (int x = -extrude; x < sprite.width + extrude; ++x) {
      const int fromX = std::clamp(x, 0, sprite.width - 1);
      std::copy_n(sprite.Pixel(fromX, fromY), 4, atlas.Pixel(left + x, top + y));
    }
  }
}

}  // namespace

BuiltAtlas BuildAtlas(const AtlasDescription& description, const BuildOptions& options) {
  // Written as a negated range so that NaN is refused too.
  if (!(options.density > 0 && options.density <= 8)) throw std::runtime_error("the density lies above 0, up to 8");
  if (options.maxSide < 1 || options.maxSide > 16384) throw std::runtime_error("the largest side lies from 1 to 16384");
  BuiltAtlas atlas{description.name, options.density, {}, {}};
  std::vector<Image> images;
  std::vector<PackSize> sizes;
  std::unique_ptr<EmojiRasteriser> emoji;
  for (const SpriteSource& source : description.sprites) {
    const Size2 size = source.size ? *source.size : ReadSvgSize(source.svg);
    CheckBorder(source, size);
    const int width = ToPixels(size.width, options.density);
    const int height = ToPixels(size.height, options.density);
    if (width > options.maxSide || height > options.maxSide) {
      throw std::runtime_error(
          fmt::format("sprite \"{}\": {} x {} pixels is larger than an atlas may be", source.name, width, height));
    }
    images.push_back(Rasterise(source, width, height, options, emoji));
    // Done before the copy, so the extruded edges repeat the bled colours.
    BleedIntoClearPixels(images.back(), kBleedReach);
    sizes.push_back({width, height});
    // The position stays 0, 0 until the packer has run.
    atlas.sprites.push_back({source.name, 0, 0, width, height, size, source.border, source.pivotX, source.pivotY});
  }

  const PackedLayout layout = PackIntoAtlas(sizes, description.padding, options.maxSide);
  atlas.image = Image(layout.width, layout.height);
  for (size_t i = 0; i < images.size(); ++i) {
    atlas.sprites[i].x = layout.places[i].x;
    atlas.sprites[i].y = layout.places[i].y;
    // Halved rounding down, so the edges of two neighbours together take no more than the padding:
    // 5 gives 2 each.
    Blit(images[i], layout.places[i].x, layout.places[i].y, description.padding / 2, atlas.image);
  }
  return atlas;
}

}  // namespace content

/*
 * Turns a glyph key into a place on a page, rasterising on a miss and caching the result. Store
 * tries the existing pages in order through Place, then adds a page, after wiping everything if
 * the page limit is reached.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/text/glyph_rasterizer.h"

namespace engine {
namespace {

// Transparent pixels around each image, so that filtering never reaches a neighbour.
constexpr int kPadding = 1;

// Copies the image into the middle of a transparent one: 10x12 becomes 12x14, with the first pixel
// at column 1, row 1.
std::vector<uint8_t> Padded(const GlyphBitmap& bitmap) {
  const int width = bitmap.width + kPadding * 2;
  std::vector<uint8_t> padded(static_cast<size_t>(width) * (bitmap.height + kPadding * 2) * 4, 0);
  for (int row = 0; row < bitmap.height; ++row) {
    std::copy_n(bitmap.rgba.begin() + static_cast<ptrdiff_t>(row) * bitmap.width * 4, bitmap.width * 4,
                padded.begin() + (static_cast<ptrdiff_t>(row + kPadding) * width + kPadding) * 4);
  }
  return padded;
}

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize, int maxPages)
    : pageSize_(std::max(pageSize, 16)), maxPages_(std::max(maxPages, 1)) {}

AtlasGlyph GlyphAtlas::Find(const GlyphKey& key) {
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  const GlyphBitmap bitmap = RasterizeGlyph(key);
  ++rasterized_;
  const AtlasGlyph glyph = Store(bitmap);
  // Cached after Store, which may clear the map. Empty results are kept too, so a space is not
  // rasterised again at each use.
  glyphs_.emplace(key, glyph);
  return glyph;
}

AtlasGlyph GlyphAtlas::Store(const GlyphBitmap& bitmap) {
  if (bitmap.width <= 0 || bitmap.height <= 0) return {};
  if (bitmap.width + kPadding * 2 > pageSize_ || bitmap.height + kPadding * 2 > pageSize_) {
    LogWarning("Glyph of {}x{} pixels is larger than an atlas page", bitmap.width, bitmap.height);
    return {};
  }
  if (auto placed = Place(bitmap)) return *placed;
  if (PageCount() == maxPages_) Clear();
  pages_.emplace_back(pageSize_, pageSize_);
  // A new page has room, since the size was checked above.
  return Place(bitmap).value_or(AtlasGlyph{});
}

std::optional<AtlasGlyph> GlyphAtlas::Place(const GlyphBitmap& bitmap) {
  for (int page = 0; page < PageCount(); ++page) {
    const auto room = pages_[page].Allocate(bitmap.width + kPadding * 2, bitmap.height + kPadding * 2);
    if (!room) continue;
    pages_[page].Write(*room, Padded(bitmap));
    // The rectangle leaves the padding out, so quads cover the image alone.
    return AtlasGlyph{page, {room->x + kPadding, room->y + kPadding, bitmap.width, bitmap.height}, bitmap.bearing};
  }
  return std::nullopt;
}

void GlyphAtlas::Clear() {
  glyphs_.clear();
  pages_.clear();
  ++generation_;
}

}  // namespace engine

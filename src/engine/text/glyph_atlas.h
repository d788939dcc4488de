#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/text/atlas_page.h"
#include "engine/text/glyph_key.h"

namespace engine {

struct GlyphBitmap;

// Where a rasterised glyph lies in the atlas.
struct AtlasGlyph {
  int page = -1;  // -1: the glyph draws nothing (a space)
  PixelRect rect;
  glm::vec2 bearing{0, 0};  // physical pixels from the pen origin to the image's top-left corner, y up
};

// Rasterised glyphs, each made once per key and kept in RGBA8 pages that the renderer uploads. When all
// pages are full the atlas starts over empty and counts a new generation: quads made before then are stale.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(int pageSize = 1024, int maxPages = 4);

  // The glyph's place, rasterising it on first use.
  AtlasGlyph Find(const GlyphKey& key);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  const AtlasPage& Page(int index) const { return pages_[index]; }
  // Called by the renderer once it has uploaded the page's dirty region.
  void MarkUploaded(int page) { pages_[page].ClearDirty(); }
  int Generation() const { return generation_; }
  // Glyph images made so far, over all generations.
  int64_t RasterizedCount() const { return rasterized_; }
  void Clear();

 private:
  AtlasGlyph Store(const GlyphBitmap& bitmap);
  std::optional<AtlasGlyph> Place(const GlyphBitmap& bitmap);

  int pageSize_;
  int maxPages_;
  std::vector<AtlasPage> pages_;
  std::unordered_map<GlyphKey, AtlasGlyph, GlyphKeyHash> glyphs_;
  int generation_ = 0;
  int64_t rasterized_ = 0;
};

}  // namespace engine

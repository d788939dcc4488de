/*
 * Mirrors the glyph atlas into renderer textures. Painting asks PageTexture for ids while glyphs
 * are still being added; Upload then copies each page's dirty rectangle and marks it done, so
 * unchanged pages cost no copy.
 */
#include "engine/canvas_render/glyph_textures.h"

#include <algorithm>

#include "engine/assets/bitmap.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// Copies row by row, as the rectangle's rows are not contiguous in the wider page. With 4 values a
// pixel, a page 256 wide and a rectangle at (10, 2), row 1 starts at (3 * 256 + 10) * 4 = 3112.
Bitmap RegionOf(const AtlasPage& page, const PixelRect& rect) {
  Bitmap region;
  region.width = rect.width;
  region.height = rect.height;
  region.pixels.resize(static_cast<std::size_t>(rect.width) * rect.height * 4);
  const auto rowBytes = static_cast<std::ptrdiff_t>(rect.width) * 4;
  for (int row = 0; row < rect.height; ++row) {
    const auto from = (static_cast<std::ptrdiff_t>(rect.y + row) * page.Width() + rect.x) * 4;
    std::copy_n(page.Pixels().begin() + from, rowBytes, region.pixels.begin() + row * rowBytes);
  }
  return region;
}

}  // namespace

GlyphTextures::~GlyphTextures() {
  for (TextureId texture : pages_) renderer_.DestroyTexture(texture);
}

TextureId GlyphTextures::PageTexture(int page) {
  // Makes every page up to the one asked for, so that a texture's index in pages_ is its page
  // number: asking for page 2 first makes 0, 1 and 2.
  while (static_cast<int>(pages_.size()) <= page) {
    const AtlasPage& made = atlas_.Page(static_cast<int>(pages_.size()));
    pages_.push_back(renderer_.CreateTexture(glm::ivec2(made.Width(), made.Height())));
  }
  return pages_[page];
}

void GlyphTextures::Upload() {
  for (int page = 0; page < atlas_.PageCount(); ++page) {
    const AtlasPage& pixels = atlas_.Page(page);
    std::optional<PixelRect> dirty = pixels.DirtyRegion();
    if (!dirty) continue;
    if (dirty->width > 0 && dirty->height > 0) {
      renderer_.UpdateTexture(PageTexture(page), {dirty->x, dirty->y}, RegionOf(pixels, *dirty));
      ++uploads_;
    }
    // Marked only after the copy, and also for an empty region, which needs none but would
    // otherwise be looked at again.
    atlas_.MarkUploaded(page);
  }
}

}  // namespace engine

/*
 * Packs images into one RGBA page on horizontal shelves and tracks a single rectangle that covers
 * the changes. A caller takes a place from Allocate and then passes it to Write with the pixels.
 * Places are not given back one by one.
 */
#include "engine/text/atlas_page.h"

#include <algorithm>
#include <cstring>

namespace engine {

AtlasPage::AtlasPage(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0),
      dirty_(PixelRect{0, 0, width, height}) {}

std::optional<PixelRect> AtlasPage::Allocate(int width, int height) {
  if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
  // The lowest shelf tall enough that wastes no more than a third of its height.
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    // An image 20 high may go on a shelf 30 high (60 <= 60) but not on one 31 high (62 > 60).
    const bool fits = shelf.height >= height && shelf.used + width <= width_ && shelf.height * 2 <= height * 3;
    if (fits && (best == nullptr || shelf.height < best->height)) best = &shelf;
  }
  if (best == nullptr) {
    if (shelvesBottom_ + height > height_) return std::nullopt;
    shelves_.push_back({shelvesBottom_, height, 0});
    shelvesBottom_ += height;
    best = &shelves_.back();
  }
  const PixelRect rect{best->used, best->y, width, height};
  best->used += width;
  return rect;
}

// The rectangle must lie inside the page, and rgba must hold width x height x 4 bytes.
void AtlasPage::Write(const PixelRect& at, std::span<const uint8_t> rgba) {
  const size_t rowBytes = static_cast<size_t>(at.width) * 4;
  for (int row = 0; row < at.height; ++row) {
    const size_t target = (static_cast<size_t>(at.y + row) * static_cast<size_t>(width_) + at.x) * 4;
    std::memcpy(pixels_.data() + target, rgba.data() + static_cast<size_t>(row) * rowBytes, rowBytes);
  }
  if (!dirty_) {
    dirty_ = at;
    return;
  }
  // The union also takes in what lies between: columns 0 to 10 and 50 to 60 become 0 to 60.
  const int x0 = std::min(dirty_->x, at.x);
  const int y0 = std::min(dirty_->y, at.y);
  const int x1 = std::max(dirty_->x + dirty_->width, at.x + at.width);
  const int y1 = std::max(dirty_->y + dirty_->height, at.y + at.height);
  dirty_ = PixelRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// One RGBA8 image of the glyph atlas, packed in shelves. Rows run top first and alpha is straight: text
// glyphs are white with their coverage in alpha, so a vertex colour tints them.
class AtlasPage {
 public:
  AtlasPage(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::span<const uint8_t> Pixels() const { return pixels_; }
  // What changed since the last ClearDirty, for the renderer to upload; nothing when clean. A new page is
  // dirty all over, so that its texture is made whole.
  std::optional<PixelRect> DirtyRegion() const { return dirty_; }
  void ClearDirty() { dirty_.reset(); }

  // Room for a width x height image, or nothing when the page is full.
  std::optional<PixelRect> Allocate(int width, int height);
  // Copies tightly packed RGBA rows into the page.
  void Write(const PixelRect& at, std::span<const uint8_t> rgba);

 private:
  struct Shelf {
    int y;
    int height;
    int used;
  };

  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
  std::vector<Shelf> shelves_;
  int shelvesBottom_ = 0;
  std::optional<PixelRect> dirty_;
};

}  // namespace engine

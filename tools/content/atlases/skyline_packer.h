#pragma once

#include <optional>
#include <vector>

namespace content {

struct PackSize {
  int width = 0;
  int height = 0;
};

struct PackPlace {
  int x = 0;
  int y = 0;
};

// Places rectangles into a fixed bin, each as high up as it fits (y grows downwards), keeping only the
// outline of the lowest filled edge.
class SkylinePacker {
 public:
  SkylinePacker(int width, int height);

  // Where a rectangle of that size goes, or nothing when it no longer fits.
  std::optional<PackPlace> Insert(PackSize size);

 private:
  struct Segment {
    int x = 0;
    int y = 0;
    int width = 0;
  };

  std::optional<int> FitAt(size_t segment, PackSize size) const;
  void Raise(size_t segment, PackPlace place, PackSize size);

  int width_;
  int height_;
  std::vector<Segment> skyline_;
};

struct PackedLayout {
  int width = 0;
  int height = 0;
  std::vector<PackPlace> places;  // one a size, in the order given
};

// The bin of least area that holds every size, tallest first: its width a power of two, its height what the
// rectangles fill, neither above maxSide. Each rectangle keeps `padding` pixels from its neighbours and half of
// that from the bin's edges. Throws std::runtime_error when they do not fit.
PackedLayout PackIntoAtlas(const std::vector<PackSize>& sizes, int padding, int maxSide);

}  // namespace content

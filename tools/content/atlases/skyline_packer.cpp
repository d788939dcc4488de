/*
 * Packs rectangles by keeping a skyline, the lower edge of everything placed so far, as segments
 * from left to right. PackIntoAtlas pads the sizes, sorts them and has TryPack fill a fresh
 * SkylinePacker for each candidate width. For each rectangle Insert asks FitAt about every segment
 * and passes the best place to Raise, which updates the skyline. The segments must cover the bin's
 * width without gap or overlap, as FitAt relies on it.
 */
#include "skyline_packer.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <stdexcept>

namespace content {

SkylinePacker::SkylinePacker(int width, int height) : width_(width), height_(height), skyline_{{0, 0, width}} {}

// Returns the y at which a rectangle starting at this segment's left end would rest: the lowest
// edge among the segments it spans. With segments (x 0, y 20, width 10) and (x 10, y 5, width 30),
// a width of 15 rests at 20 from the first and at 5 from the second.
std::optional<int> SkylinePacker::FitAt(size_t segment, PackSize size) const {
  const int left = skyline_[segment].x;
  if (left + size.width > width_) return std::nullopt;
  int top = 0;
  for (size_t i = segment; i < skyline_.size() && skyline_[i].x < left + size.width; ++i) {
    top = std::max(top, skyline_[i].y);
  }
  if (top + size.height > height_) return std::nullopt;
  return top;
}

std::optional<PackPlace> SkylinePacker::Insert(PackSize size) {
  if (size.width <= 0 || size.height <= 0) return std::nullopt;
  std::optional<size_t> best;
  PackPlace bestPlace;
  for (size_t i = 0; i < skyline_.size(); ++i) {
    const std::optional<int> top = FitAt(i, size);
    // The strict comparison keeps the leftmost place when several are equally high.
    if (top && (!best || *top < bestPlace.y)) {
      best = i;
      bestPlace = {skyline_[i].x, *top};
    }
  }
  if (!best) return std::nullopt;
  Raise(*best, bestPlace, size);
  return bestPlace;
}

// Puts the new segment in front of the one it starts at, then trims what lies beneath. Placing 15
// x 8 at (10, 5) on a segment (x 10, y 5, width 30) adds (10, 13, 15) and cuts the old one to (25,
// 5, 15).
void SkylinePacker::Raise(size_t segment, PackPlace place, PackSize size) {
  const int right = place.x + size.width;
  skyline_.insert(skyline_.begin() + static_cast<std::ptrdiff_t>(segment),
                  {place.x, place.y + size.height, size.width});
  // Cut the segments the new one now covers.
  size_t next = segment + 1;
  while (next < skyline_.size() && skyline_[next].x < right) {
    Segment& covered = skyline_[next];
    const int end = covered.x + covered.width;
    if (end <= right) {
      skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(next));
      continue;
    }
    covered.width = end - right;
    covered.x = right;
    break;
  }
  // Join neighbours at one height, so wide rectangles find room later.
  for (size_t i = 0; i + 1 < skyline_.size();) {
    if (skyline_[i].y == skyline_[i + 1].y) {
      skyline_[i].width += skyline_[i + 1].width;
      skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(i + 1));
    } else {
      ++i;
    }
  }
}

namespace {

std::optional<std::vector<PackPlace>> TryPack(const std::vector<PackSize>& cells, const std::vector<size_t>& order,
                                              int width, int height) {
  SkylinePacker packer(width, height);
  std::vector<PackPlace> places(cells.size());
  for (const size_t index : order) {
    const std::optional<PackPlace> place = packer.Insert(cells[index]);
    if (!place) return std::nullopt;
    // Stored under the original index, so sorting does not change the order callers see.
    places[index] = *place;
  }
  return places;
}

}  // namespace

PackedLayout PackIntoAtlas(const std::vector<PackSize>& sizes, int padding, int maxSide) {
  std::vector<PackSize> cells;
  int widest = 1;
  int tallest = 1;
  for (const PackSize size : sizes) {
    // The whole padding goes to the right and bottom of each cell; the inset below shifts half of
    // it to the other sides. Two sprites 10 wide with padding 4 get cells of 14 and land at x 2
    // and 16: 4 pixels between them, 2 at either edge.
    cells.push_back({size.width + padding, size.height + padding});
    widest = std::max(widest, cells.back().width);
    tallest = std::max(tallest, cells.back().height);
  }
  std::vector<size_t> order(cells.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Ties keep the given order, so one description always packs the same way.
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (cells[a].height != cells[b].height) return cells[a].height > cells[b].height;
    if (cells[a].width != cells[b].width) return cells[a].width > cells[b].width;
    return a < b;
  });

  // Each power-of-two width packs into as tall a bin as allowed; the layout of least area wins.
  std::optional<PackedLayout> best;
  // Starts at the first power of two that holds the widest cell, 512 for 300.
  for (int width = static_cast<int>(std::bit_ceil(static_cast<unsigned>(widest))); width <= maxSide; width *= 2) {
    if (tallest > maxSide) break;
    std::optional<std::vector<PackPlace>> places = TryPack(cells, order, width, maxSide);
    if (!places) continue;
    int height = 0;
    for (size_t i = 0; i < cells.size(); ++i) height = std::max(height, (*places)[i].y + cells[i].height);
    // On equal area the narrower layout found earlier stays. The products are taken in 64 bits so
    // that large sides cannot overflow int.
    if (best && static_cast<long long>(best->width) * best->height <= static_cast<long long>(width) * height) continue;
    const int inset = padding / 2;
    for (PackPlace& place : *places) place = {place.x + inset, place.y + inset};
    best = PackedLayout{width, height, std::move(*places)};
  }
  if (!best) throw std::runtime_error(fmt::format("the sprites do not fit into {} x {} pixels", maxSide, maxSide));
  return std::move(*best);
}

}  // namespace content

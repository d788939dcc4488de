/*
 * Tests the rectangle packer on two levels. The first tests drive a bin of fixed size directly,
 * one insert at a time, where no result means no room. The others hand a whole set with padding to
 * PackIntoAtlas, which picks the bin size itself and throws when the set does not fit the largest
 * side; a shared check then compares each pair of places.
 */
#include "skyline_packer.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <stdexcept>

namespace content {
namespace {

// True when the two come closer than the gap on both axes. Exactly the gap is enough: with a gap
// of 4, a rectangle 10 wide at x 0 allows the next at x 14.
bool Overlap(PackPlace a, PackSize aSize, PackPlace b, PackSize bSize, int gap) {
  return a.x < b.x + bSize.width + gap && b.x < a.x + aSize.width + gap && a.y < b.y + bSize.height + gap &&
         b.y < a.y + aSize.height + gap;
}

// Every rectangle inside the bin, half the padding off its edges, a full padding off every other one, and the
// bin no taller than its lowest rectangle needs.
void ExpectValidLayout(const std::vector<PackSize>& sizes, const PackedLayout& layout, int padding, int maxSide) {
  ASSERT_EQ(layout.places.size(), sizes.size());
  // Only the width must be a power of two; the height is cut to what the rectangles need.
  EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(layout.width)));
  EXPECT_LE(layout.width, maxSide);
  EXPECT_LE(layout.height, maxSide);
  int bottom = 0;
  for (size_t i = 0; i < sizes.size(); ++i) {
    const PackPlace place = layout.places[i];
    // Half the padding is rounded down above a rectangle and the rest goes below it, so a padding
    // of 5 splits into 2 and 3 and no pixel is lost.
    bottom = std::max(bottom, place.y + sizes[i].height + padding - padding / 2);
    EXPECT_GE(place.x, padding / 2) << "rectangle " << i;
    EXPECT_GE(place.y, padding / 2) << "rectangle " << i;
    EXPECT_LE(place.x + sizes[i].width + padding / 2, layout.width) << "rectangle " << i;
    EXPECT_LE(place.y + sizes[i].height + padding / 2, layout.height) << "rectangle " << i;
    for (size_t j = i + 1; j < sizes.size(); ++j) {
      EXPECT_FALSE(Overlap(place, sizes[i], layout.places[j], sizes[j], padding)) << "rectangles " << i << ", " << j;
    }
  }
  EXPECT_EQ(layout.height, bottom);
}

TEST(SkylinePacker, FillsABinExactlyAndThenRefuses) {
  SkylinePacker packer(4, 4);
  std::vector<std::pair<int, int>> seen;
  // Eight rectangles of 1 x 2 cover all 16 cells of the bin, so afterwards even 1 x 1 finds no
  // room. Sorting the places brings equal ones together, which shows that none was given twice.
  for (int i = 0; i < 8; ++i) {
    const std::optional<PackPlace> place = packer.Insert({1, 2});
    ASSERT_TRUE(place) << "rectangle " << i;
    seen.emplace_back(place->x, place->y);
  }
  EXPECT_FALSE(packer.Insert({1, 1}));
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

TEST(SkylinePacker, FitsAWideRectangleOverJoinedSegments) {
  SkylinePacker packer(8, 4);
  ASSERT_TRUE(packer.Insert({4, 2}));
  ASSERT_TRUE(packer.Insert({4, 2}));
  // The two before it fill the width side by side up to height 2. This one fits only if the packer
  // lays it across both, at x 0 and y 2.
  const std::optional<PackPlace> wide = packer.Insert({8, 2});
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->x, 0);
  EXPECT_EQ(wide->y, 2);
  EXPECT_FALSE(packer.Insert({9, 1}));
  EXPECT_FALSE(packer.Insert({0, 1}));
}

TEST(PackIntoAtlas, KeepsRandomSetsApartAndInside) {
  struct Case {
    int count;
    int smallest;
    int largest;
    int padding;
  };
  const Case cases[] = {{1, 1, 1, 0}, {40, 8, 64, 4}, {200, 1, 40, 2}, {60, 10, 300, 5}, {25, 60, 130, 0}};
  // The fixed seed repeats the same sets on each run, so a failure can be reproduced with the same
  // standard library.
  std::mt19937 random(7);
  for (const Case& c : cases) {
    std::uniform_int_distribution<int> side(c.smallest, c.largest);
    std::vector<PackSize> sizes;
    for (int i = 0; i < c.count; ++i) sizes.push_back({side(random), side(random)});
    SCOPED_TRACE(testing::Message() << c.count << " rectangles, padding " << c.padding);
    ExpectValidLayout(sizes, PackIntoAtlas(sizes, c.padding, 4096), c.padding, 4096);
  }
}

TEST(PackIntoAtlas, UsesTheWholeSideButNoMore) {
  // 60 + 4 and 28 + 4 give exactly 64 x 32. One more unit of width makes 65 and must throw.
  const std::vector<PackSize> exact{{60, 28}};
  const PackedLayout layout = PackIntoAtlas(exact, 4, 64);
  EXPECT_EQ(layout.width, 64);
  EXPECT_EQ(layout.height, 32);
  ExpectValidLayout(exact, layout, 4, 64);

  EXPECT_THROW(PackIntoAtlas({{61, 10}}, 4, 64), std::runtime_error);
  // With padding each takes 32 x 32, and a 64 x 64 bin holds four of those, not five.
  const std::vector<PackSize> tooMany(5, {30, 30});
  EXPECT_THROW(PackIntoAtlas(tooMany, 2, 64), std::runtime_error);
}

}  // namespace
}  // namespace content

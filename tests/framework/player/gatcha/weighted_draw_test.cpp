/*
 * Checks a draw that sorts records by weight, adds the weights up and takes the first record whose
 * running sum exceeds a point. The point comes from a function that is given the total, so tests
 * can place it exactly; without one the draw is random. An empty list gives null.
 */
#include "framework/player/gatcha/weighted_draw.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "framework/data/features/gatcha_records.h"

namespace orvix {
namespace {

using Configs = std::vector<std::shared_ptr<LuckyBoxConfig>>;

// Names follow the listed order, 'a' for the first, so a drawn name still tells the original
// position after sorting.
Configs Weighted(std::vector<int> weights) {
  Configs configs;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    configs.push_back(std::make_shared<LuckyBoxConfig>(std::string(1, static_cast<char>('a' + i))));
    configs.back()->weight = weights[i];
  }
  return configs;
}

TEST(WeightedDraw, TakesTheFirstRunningWeightAboveThePointInAscendingOrder) {
  struct Case {
    std::vector<int> weights;
    float point;
    std::string drawn;
  };
  // Weights {3, 1} sort to b = 1, a = 3 with running sums 1 and 4: point 0.99 is below 1 and takes
  // b, point 1 is not and takes a. Zero weights never rise above point 0, so they are passed over.
  const Case cases[] = {
      // Listed heavy first: the sort puts the light one first.
      {{3, 1}, 0.f, "b"},
      {{3, 1}, 0.99f, "b"},
      {{3, 1}, 1.f, "a"},
      {{3, 1}, 3.99f, "a"},
      // The very top of the range falls back to the lightest.
      {{3, 1}, 4.f, "b"},
      {{0, 0, 5}, 0.f, "c"},
      {{0, 0, 5}, 4.99f, "c"},
      {{0, 0, 5}, 5.f, "a"},
      // Equal weights keep their order.
      {{2, 2}, 1.f, "a"},
      {{2, 2}, 3.f, "b"},
  };
  for (const Case& c : cases) {
    float seenTotal = -1;
    auto drawn = DrawByWeight(Weighted(c.weights), [&](float total) {
      seenTotal = total;
      return c.point;
    });
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->name, c.drawn) << "point " << c.point;
    float total = 0;
    for (int weight : c.weights) total += static_cast<float>(weight);
    EXPECT_EQ(seenTotal, total);
  }
  EXPECT_EQ(DrawByWeight(Configs{}), nullptr);
}

TEST(WeightedDraw, DrawsInProportionToTheWeights) {
  engine::random::Seed(7);
  Configs configs = Weighted({1, 3, 0});
  int drawn[3] = {};
  for (int i = 0; i < 4000; ++i) ++drawn[DrawByWeight(configs)->name[0] - 'a'];
  // Weight 3 of a total of 4 should take 3000 of 4000 draws.
  EXPECT_NEAR(drawn[1], 3000, 150);
  EXPECT_NEAR(drawn[0], 1000, 150);
  EXPECT_EQ(drawn[2], 0);
}

TEST(WeightedDraw, HugeWeightsDoNotWrapTheTotal) {
  // The sum of 4,000,000,000 is beyond the largest int, 2,147,483,647, so the weights cannot be
  // added up as ints.
  Configs configs = Weighted({2'000'000'000, 2'000'000'000});
  float seenTotal = 0;
  DrawByWeight(configs, [&](float total) { return seenTotal = total; });
  EXPECT_FLOAT_EQ(seenTotal, 4e9f);
}

}  // namespace
}  // namespace orvix

/*
 * Checks Range, a pair of float bounds, for random draws, overlap, interpolation and text, with a
 * short check of Size scaling. Draws use the shared engine generator, so the fixture resets the
 * process state and seeds before each test, and resets again afterwards. Tests that compare
 * generator positions seed it once more themselves.
 */
#include "framework/foundation/values/range.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/runtime/frame.h"

namespace orvix {
namespace {

class RangeTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::frame::ResetProcessState();
    engine::random::Seed(11);
  }
  void TearDown() override { engine::frame::ResetProcessState(); }
};

TEST_F(RangeTest, EqualBoundsDrawNothing) {
  engine::random::Seed(3);
  // This is the first number after seed 3. Seeing it again after the RandomInt calls proves that
  // none of them advanced the generator.
  const std::uint32_t expected = engine::random::NextUInt();
  engine::random::Seed(3);
  EXPECT_EQ(Range::By(1, 1).RandomInt(), 1);
  // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4 and -2.5 to -2.
  EXPECT_EQ(Range::By(2.5f, 2.5f).RandomInt(), 2);
  EXPECT_EQ(Range::By(3.5f, 3.5f).RandomInt(), 4);
  EXPECT_EQ(Range::By(-2.5f, -2.5f).RandomInt(), -2);
  EXPECT_EQ(engine::random::NextUInt(), expected);
  EXPECT_EQ(Range::By(5, 5).Random(), 5);
}

TEST_F(RangeTest, WholeDrawsRoundHalfToEvenSoInnerValuesComeTwiceAsOften) {
  int counts[3] = {};
  for (int i = 0; i < 30000; ++i) {
    int v = Range::By(0, 2).RandomInt();
    // These stop the test before a stray value could index outside counts.
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 2);
    ++counts[v];
  }
  // A float from 0 to 2 rounds to 1 across 0.5 to 1.5, half of the span, and to 0 or 2 across a
  // quarter each. The tolerance is about seven standard errors at 30000 draws.
  EXPECT_NEAR(counts[1] / 30000.0, 0.5, 0.02);
  EXPECT_NEAR(counts[0] / 30000.0, 0.25, 0.02);
  EXPECT_NEAR(counts[2] / 30000.0, 0.25, 0.02);
}

TEST_F(RangeTest, FloatDrawsStayInsideTheBounds) {
  Range range = Range::By(-1.5f, 4);
  for (int i = 0; i < 1000; ++i) EXPECT_TRUE(range.InRange(range.Random()));
}

TEST_F(RangeTest, BoundsLengthsAndOverlaps) {
  EXPECT_TRUE(Range::By(1, 5).InRange(1));
  EXPECT_TRUE(Range::By(1, 5).InRange(5));
  EXPECT_FALSE(Range::By(1, 5).InRange(5.01f));
  EXPECT_EQ(Range::By(1, 5).Length(), 4);
  Range swapped = Range::By(5, 1);
  // By keeps the bounds as given; Validate swaps them when reversed, and a second call changes
  // nothing.
  swapped.Validate();
  EXPECT_EQ(swapped, Range::By(1, 5));
  swapped.Validate();
  EXPECT_EQ(swapped, Range::By(1, 5));

  struct Case {
    Range a, b;
    float overlap;
  };
  // The overlap is the smaller upper bound minus the larger lower one, min(10, 20) - max(0, 5) =
  // 5, and zero rather than negative for ranges that lie apart.
  for (Case c : {Case{{0, 10}, {5, 20}, 5}, Case{{0, 10}, {20, 30}, 0}, Case{{2, 3}, {0, 10}, 1},
                 Case{{5, 20}, {0, 10}, 5}, Case{{20, 30}, {0, 10}, 0}}) {
    EXPECT_EQ(c.a.IntersectValue(c.b), c.overlap) << c.a.ToString() << " with " << c.b.ToString();
  }
}

TEST_F(RangeTest, InterpolationClampsAndEqualBoundsGiveZero) {
  Range range = Range::By(10, 20);
  EXPECT_EQ(range.Lerp(1.5f), 20);
  EXPECT_EQ(range.Lerp(-1), 10);
  EXPECT_EQ(range.Lerp(0.25f), 12.5f);
  EXPECT_EQ(range.InverLerp(15), 0.5f);
  EXPECT_EQ(range.InverLerp(30), 1);
  // A range without length would divide by zero here, so each input gives 0.
  EXPECT_EQ(Range::By(3, 3).InverLerp(3), 0);
  EXPECT_EQ(Range::By(3, 3).InverLerp(100), 0);
}

TEST_F(RangeTest, TextAndSize) {
  EXPECT_EQ(Range::By(1, 2.5f).ToString(), "(1, 2.5)");
  // The text uses the shortest decimal form, without float noise or an exponent.
  EXPECT_EQ(Range::By(-0.1f, 100000).ToString(), "(-0.1, 100000)");
  EXPECT_EQ((Size{750, 1334} * 0.5f), (Size{375, 667}));
}

}  // namespace
}  // namespace orvix

/*
 * Pins the results of Helper's static functions for duration text, random numbers, 2D rotation and
 * hashing. The random generator keeps its state between calls, so its test is one sequence: seed
 * the game generator, make the first draw, compare the shifted state, then set the state by hand
 * and check known outputs.
 */
#include "framework/foundation/text/helper.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/core/field_codec.h"
#include "engine/core/random.h"
#include "framework/framework_test.h"

namespace {

using namespace orvix;

class KitHelpers : public testing_support::FrameworkTest {};

TEST_F(KitHelpers, DurationTextGrowsFromMinutesToDays) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Fractions of a second are cut, yet 59.9996 already counts as a full minute. The sign is
  // dropped and NaN reads as zero. 93784 = 86400 + 2 * 3600 + 3 * 60 + 4, hence 1d 02:03:04.
  for (const Case& c :
       {Case{0, "00:00"}, Case{59.9, "00:59"}, Case{59.9996, "01:00"}, Case{3599, "59:59"}, Case{3600, "01:00:00"},
        Case{86399, "23:59:59"}, Case{86400, "1d 00:00:00"}, Case{93784, "1d 02:03:04"}, Case{864000, "10d 00:00:00"},
        Case{-5, "00:05"}, Case{-3600, "01:00:00"}, Case{NAN, "00:00"}}) {
    EXPECT_EQ(Helper::ToHourFormat(c.seconds), c.text) << c.seconds;
  }
  EXPECT_NE(Helper::ToHourFormat(1e300).find("d "), std::string::npos);
}

TEST_F(KitHelpers, XorshiftSeedsFromTheGameGeneratorThenAdvances) {
  EXPECT_FALSE(Helper::HasSetRandSeed());
  engine::random::Seed(11);
  Helper::GetARandomNumber();
  engine::RandomStream reference(11);
  reference.Range(INT_MIN, INT_MAX);
  int y = reference.Range(INT_MIN, 213214454);
  int z = reference.Range(INT_MIN, 131313212);
  int w = reference.Range(INT_MIN, 65014874);
  EXPECT_TRUE(Helper::HasSetRandSeed());
  // The first draw moves the state along by one place, so Randx holds the second seed value and
  // the first is gone.
  EXPECT_EQ(Helper::Randx(), y);
  EXPECT_EQ(Helper::Randy(), z);
  EXPECT_EQ(Helper::Randz(), w);

  Helper::SetRandx(1);
  Helper::SetRandy(2);
  Helper::SetRandz(3);
  Helper::SetRandw(4);
  // With t = 1 ^ (1 << 11) = 2049, the result is 4 ^ 2049 ^ (2049 >> 8) = 2061.
  EXPECT_EQ(Helper::GetARandomNumber(), 2061);
  // Right shifts copy the sign bit.
  Helper::SetRandx(-1);
  Helper::SetRandy(2);
  Helper::SetRandz(3);
  Helper::SetRandw(-8);
  // Here t = 2047 and t >> 8 = 7, while -8 ^ (-8 >> 19) = 7; the two sevens cancel out.
  EXPECT_EQ(Helper::GetARandomNumber(), 2047);
  EXPECT_EQ(Helper::Randz(), -8);
}

TEST_F(KitHelpers, Rotate2DTurnsUpTowardsTheDirection) {
  // The direction runs from the second point to the first: (3, 4) / 5 = (0.6, 0.8).
  glm::quat turn = Helper::Rotate2D({4, 6, 0}, {1, 2, 0});
  glm::vec3 up = turn * glm::vec3(0, 1, 0);
  EXPECT_NEAR(up.x, 0.6f, 1e-5f);
  EXPECT_NEAR(up.y, 0.8f, 1e-5f);
  EXPECT_NEAR(up.z, 0.f, 1e-5f);
  for (glm::vec3 start : {glm::vec3(0), glm::vec3(0, 0, 5)}) {
    glm::quat flat = Helper::Rotate2D(start, glm::vec3(0));
    // A quaternion and its negative are the same rotation, so only the size of the dot product
    // counts. Without a direction in the plane the turn is -90 degrees about z.
    EXPECT_NEAR(std::abs(glm::dot(flat, engine::EulerDegreesToQuat({0, 0, -90}))), 1.f, 1e-6f);
  }
}

TEST_F(KitHelpers, Sha256IsUpperCaseHex) {
  EXPECT_EQ(Helper::GenerateSHA256("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
}

}  // namespace

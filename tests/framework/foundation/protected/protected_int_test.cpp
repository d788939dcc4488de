/*
 * Checks an integer holder that keeps its four bytes XORed with a run of bytes from a shared pad,
 * starting at a position of its own. The tests rebuild that masking by hand, then cover null,
 * conversion, adding and printing.
 */
#include "framework/foundation/protected/protected_int.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <set>

#include "engine/core/random.h"
#include "engine/runtime/frame.h"

namespace orvix {
namespace {

class ProtectedIntTest : public testing::Test {
 protected:
  void SetUp() override {
    // The fixed seed makes the random draws repeat from run to run, which the exact count of
    // positions further down needs.
    engine::frame::ResetProcessState();
    engine::random::Seed(7);
  }
  void TearDown() override { engine::frame::ResetProcessState(); }
};

TEST_F(ProtectedIntTest, PadBytesLieBetweenOneAnd127) {
  for (std::uint8_t byte : ProtectedInt::Entropy()) {
    EXPECT_GE(byte, 1);
    EXPECT_LE(byte, 127);
  }
}

TEST_F(ProtectedIntTest, KeepsItsValueMaskedByItsOwnPosition) {
  for (std::int32_t value :
       {0, 1, -1, 99999, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
    ProtectedInt holder(value);
    for (int read = 0; read < 3; ++read) EXPECT_EQ(holder.Value(), value);
    // Four pad bytes are read from the position on, so the highest index used is 28 + 3 = 31.
    ASSERT_LE(holder.Pos(), 28);
    std::array<std::uint8_t, 4> plain{};
    std::memcpy(plain.data(), &value, 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ((*holder.Encrypted())[i], plain[i] ^ ProtectedInt::Entropy()[holder.Pos() + i]);
    }
  }
}

TEST_F(ProtectedIntTest, PositionsVaryAcrossHolders) {
  std::set<int> positions;
  for (int i = 0; i < 200; ++i) positions.insert(ProtectedInt(5).Pos());
  // Starts 0 to 28 make 29 positions, and 200 holders meet each at least once.
  EXPECT_EQ(positions.size(), 29u);
}

TEST_F(ProtectedIntTest, ConvertsAddsAndPrintsLikeAnInt) {
  ProtectedInt none;
  EXPECT_TRUE(none.IsNull());
  EXPECT_FALSE(ProtectedInt(0).IsNull());
  ProtectedInt holder = 40;
  int sum = holder + 2;
  EXPECT_EQ(sum, 42);
  // AddValue returns the sum and leaves the holder as it was, still 40 on the next line.
  EXPECT_EQ(holder.AddValue(-50), -10);
  EXPECT_EQ(static_cast<int>(holder), 40);
  EXPECT_EQ(holder.ToString(), "40");
  EXPECT_EQ(holder.ToString("05"), "00040");
  EXPECT_EQ(ProtectedInt(std::numeric_limits<std::int32_t>::max()).AddValue(1),
            std::numeric_limits<std::int32_t>::min());
}

}  // namespace
}  // namespace orvix

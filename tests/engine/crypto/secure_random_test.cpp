#include "engine/crypto/secure_random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

TEST(SecureRandom, FillsTheWholeSpanAndNeverRepeats) {
  Bytes first = SecureRandomBytes(32);
  Bytes second = SecureRandomBytes(32);
  ASSERT_EQ(first.size(), 32u);
  EXPECT_NE(first, second);

  // Only the tail of a buffer is asked for; its head must stay as it was.
  Bytes buffer(96, 0);
  FillSecureRandom(std::span(buffer).subspan(32));
  EXPECT_TRUE(std::all_of(buffer.begin(), buffer.begin() + 32, [](std::uint8_t b) { return b == 0; }));
  EXPECT_FALSE(std::all_of(buffer.begin() + 32, buffer.end(), [](std::uint8_t b) { return b == 0; }));
  EXPECT_TRUE(SecureRandomBytes(0).empty());
}

}  // namespace
}  // namespace engine

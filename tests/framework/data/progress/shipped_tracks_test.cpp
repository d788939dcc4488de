/*
 * Walks the levels of the loaded progress tracks and checks each against the unlock contents it
 * lists, writing no test records of its own.
 */
#include <gtest/gtest.h>

#include "framework/data/progress/stat_progress_asset.h"
#include "framework/data/unlock/unlock_content_asset.h"
#include "framework/framework_test.h"

namespace test_progress {

using ShippedTracks = testing_support::FrameworkTest;

// Every shipped level lists the contents whose condition it meets, and every content resolves.
TEST_F(ShippedTracks, LevelsListTheContentsTheirConditionsOpen) {
  auto* tracks = orvix::StatProgressAsset::Ins();
  auto* unlocks = orvix::UnlockContentAsset::Ins();
  ASSERT_NE(tracks, nullptr);
  ASSERT_NE(unlocks, nullptr);
  // An empty list would let the loops below pass without checking anything.
  ASSERT_FALSE(tracks->groups.empty());
  for (const auto& track : tracks->groups) {
    for (const auto& level : track->progresses) {
      EXPECT_EQ(level->Group(), track) << level->id;
      for (const auto& content : level->UnlockContents()) {
        // An id that resolves to no content leaves a null in the list, so this must stop the test
        // before the pointer is used.
        ASSERT_NE(content, nullptr) << level->id;
        auto condition = content->UnlockCondition();
        ASSERT_NE(condition, nullptr) << content->id;
        EXPECT_EQ(condition->statId, track->statId) << content->id;
        // A content has to open exactly at its level's requireValue, on the same stat that drives
        // the track.
        EXPECT_EQ(condition->requireValue, level->requireValue) << content->id;
        EXPECT_FALSE(content->DisplayName().empty()) << content->id;
      }
    }
  }
}

}  // namespace test_progress

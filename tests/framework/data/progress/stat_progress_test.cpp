/*
 * Builds four progress tracks and a few unlock records as test content, then checks how a stat's
 * value maps to levels, ranges and linked milestones. Tracks are reached through the asset, by
 * track id or by stat id, and levels through their track. A level also looks up its condition and
 * contents in the separate unlock asset, so the fixture writes both files. Some tests edit the
 * loaded tracks in place and read the effect back through the same objects.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/data/progress/stat_progress_asset.h"
#include "framework/data/unlock/unlock_content_asset.h"
#include "framework/framework_test.h"

namespace test_progress {

using orvix::ProgressDetail;
using orvix::Range;
using orvix::StatDefinition;
using orvix::StatProgressAsset;
using orvix::StatProgressGroupDetail;
using orvix::StatProgressType;

// Three levels at 0, 100 and 250 on four tracks: active (40), accumulatable passive linked to the milestone
// track 42 (41), the milestones (42), and a plain passive track whose link is off (43).
constexpr const char* kTracks = R"({"groups": [
  {"id": 40, "statId": 40, "type": "Active", "progresses": [
     {"id": 1, "groupId": 40, "statValue": 1, "requireValue": 0, "unlockConditionId": 6101,
      "unlockContentIds": [6201, 999, 6202]},
     {"id": 2, "groupId": 40, "statValue": 2, "requireValue": 100},
     {"id": 3, "groupId": 40, "statValue": 3, "requireValue": 250}]},
  {"id": 41, "statId": 41, "type": "Passive", "accumulatable": true, "progressId": 42, "linkedProgress": true,
   "linkedStatId": 40, "progresses": [
     {"id": 11, "groupId": 41, "statValue": 1, "requireValue": 0},
     {"id": 12, "groupId": 41, "statValue": 2, "requireValue": 100},
     {"id": 13, "groupId": 41, "statValue": 3, "requireValue": 250}]},
  {"id": 42, "statId": 42, "type": "Active", "progresses": [
     {"id": 21, "groupId": 42, "requireValue": 0}, {"id": 22, "groupId": 42, "requireValue": 50},
     {"id": 23, "groupId": 42, "requireValue": 100}, {"id": 24, "groupId": 42, "requireValue": 180},
     {"id": 25, "groupId": 42, "requireValue": 250}, {"id": 26, "groupId": 42, "requireValue": 300}]},
  {"id": 43, "statId": 43, "type": "Passive", "progressId": 42, "progresses": [
     {"id": 31, "groupId": 43, "statValue": 1, "requireValue": 0},
     {"id": 32, "groupId": 43, "statValue": 2, "requireValue": 100},
     {"id": 33, "groupId": 43, "statValue": 3, "requireValue": 250}]}]})";

class StatProgress : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    WriteContent("GameAssets/StatProgressAsset.json", kTracks);
    // Content 6201 names condition 6101 and 6202 names none. Level 1 of track 40 refers to both
    // contents and to the unknown id 999.
    WriteContent("GameAssets/UnlockContentAsset.json", R"({
      "groups": [{"id": 40, "statId": 40}],
      "datas": [{"id": 6101, "name": "Reach 5", "groupId": 40, "statId": 40, "requireValue": 5}],
      "unlockContents": [{"id": 6201, "type": "Feature", "contentId": 3002, "conditionId": 6101},
                         {"id": 6202, "type": "Feature", "contentId": 3003}]})");
  }
  StatProgressAsset& Asset() {
    StatProgressAsset* asset = StatProgressAsset::Ins();
    if (!asset) throw std::runtime_error("the stat progress asset did not load");
    return *asset;
  }
  // The id must name an existing track, since the result is dereferenced unchecked. The reference
  // stays valid while the asset keeps that track.
  StatProgressGroupDetail& Track(int id) { return *Asset().FindGroup(id); }
};

std::vector<int> IdsOf(const orvix::ProgressList& levels) {
  std::vector<int> ids;
  for (const auto& level : levels) ids.push_back(level->id);
  return ids;
}

TEST_F(StatProgress, LevelsAreFoundByRequireValueAndStepToTheNext) {
  StatProgressGroupDetail& track = Track(40);
  struct Case {
    int value;
    int level;  // 0: none
  };
  // The level found is the last one whose requireValue is not above the value: 249 still gives
  // level 2, 250 gives level 3, and anything higher stays there. Below the first requireValue
  // there is none.
  for (Case c : {Case{-1, 0}, Case{0, 1}, Case{99, 1}, Case{100, 2}, Case{249, 2}, Case{250, 3}, Case{9999, 3}}) {
    auto found = track.FindByRequireValue(c.value);
    EXPECT_EQ(found ? found->id : 0, c.level) << c.value;
  }
  auto second = track.Find(2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->ToString(), "(2,100)");
  EXPECT_EQ(second->Group().get(), &track);
  EXPECT_EQ(second->Next(), track.Find(3));
  // From 100 to 250 is a step of 150. The last level has no next one, and its step is 0 rather
  // than an error.
  EXPECT_FLOAT_EQ(second->StepToNext(), 150.0f);
  EXPECT_EQ(track.Find(3)->Next(), nullptr);
  EXPECT_FLOAT_EQ(track.Find(3)->StepToNext(), 0.0f);
  EXPECT_EQ(track.FindByStatValue(3), track.Find(3));
  // The stat value has to match exactly, unlike the lookup by requireValue, which settles on the
  // level below.
  EXPECT_EQ(track.FindByStatValue(4), nullptr);
  // A level authored without rewards still has empty bundles.
  ASSERT_NE(second->reward, nullptr);
  EXPECT_TRUE(second->premiumReward->name.empty());
}

TEST_F(StatProgress, RangesStartAtZeroExceptOnAccumulatingPassiveTracks) {
  StatProgressGroupDetail& active = Track(40);
  StatProgressGroupDetail& accumulating = Track(41);
  StatProgressGroupDetail& spending = Track(43);
  struct Case {
    StatProgressGroupDetail* track;
    int statValue;
    Range range;
  };
  // On an accumulating passive track a level spans from its own requireValue to the next one's, so
  // level 2 runs from 100 to 250 and the last level shrinks to 250 to 250. On the other tracks the
  // range is 0 to the last requireValue, whichever level is asked for.
  for (const Case& c : {Case{&active, 2, Range::By(0, 250)}, Case{&active, 3, Range::By(0, 250)},
                        Case{&spending, 2, Range::By(0, 250)}, Case{&accumulating, 1, Range::By(0, 100)},
                        Case{&accumulating, 2, Range::By(100, 250)}, Case{&accumulating, 3, Range::By(250, 250)}}) {
    EXPECT_EQ(c.track->GetRange(c.statValue), c.range) << c.track->id << " level " << c.statValue;
  }
  // An accumulating flag means nothing on an active track.
  active.accumulatable = true;
  EXPECT_EQ(active.GetRange(2), Range::By(0, 250));
  EXPECT_EQ(Asset().GetRange(41, 2), Range::By(100, 250));
}

TEST_F(StatProgress, LinkedMilestonesAreTheOnesInsideTheLevelsPointsBand) {
  StatProgressGroupDetail& passive = Track(41);
  EXPECT_EQ(passive.LinkedGroup().get(), &Track(42)) << "found by progressId, not linkedStatId";
  EXPECT_EQ(Track(43).LinkedGroup(), nullptr) << "the link is off even though track 42 watches its points";

  // A band includes its lower end and excludes its upper one. Level 1 takes the milestones at 0
  // and 50, while the one at 100 goes to level 2 together with 180. The last level is open
  // upwards, so it takes 300 as well as 250, although its own range ends at 250.
  EXPECT_EQ(IdsOf(*passive.FindLinkedProgresses(1)), (std::vector<int>{21, 22}));
  EXPECT_EQ(IdsOf(*passive.FindLinkedProgresses(2)), (std::vector<int>{23, 24}));
  EXPECT_EQ(IdsOf(*passive.FindLinkedProgresses(3)), (std::vector<int>{25, 26}));
  EXPECT_FALSE(Track(40).FindLinkedProgresses(1).has_value()) << "an active track has none, not an empty list";
  EXPECT_FALSE(Track(43).FindLinkedProgresses(1).has_value());
  // A level that does not exist also gives no value, so callers must test the optional before
  // using the list.
  EXPECT_FALSE(passive.FindLinkedProgresses(7).has_value());
}

TEST_F(StatProgress, AssetLookupsByStatRefuseAStatWithoutTrack) {
  StatProgressAsset& asset = Asset();
  EXPECT_EQ(asset.StatIds(), (std::vector<int>{40, 41, 42, 43}));
  // Tracks 41 and 43 both name progress 42. The answer is 41, which comes first and has its link
  // on.
  EXPECT_EQ(asset.FindGroupByProgress(42)->id, 41);
  EXPECT_EQ(asset.Find(40, 2)->id, 2);
  EXPECT_EQ(asset.FindByRequire(40, 120)->id, 2);
  // The unary plus turns each lambda into a plain function pointer. Without it the three would
  // have different types and could not share one braced list.
  for (auto lookup : {+[](StatProgressAsset& a) { a.GetRange(77, 1); }, +[](StatProgressAsset& a) { a.Find(77, 1); },
                      +[](StatProgressAsset& a) { a.FindByRequire(77, 1); }}) {
    try {
      lookup(asset);
      ADD_FAILURE() << "a stat without track was accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), "Group by stat id does not exists!");
    }
  }
}

TEST_F(StatProgress, TracksAreMadeOncePerStatAndFollowItsProgressType) {
  StatProgressAsset& asset = Asset();
  int changes = 0;
  asset.onGroupChanged = [&changes] { ++changes; };
  StatDefinition stat("Stars");
  stat.id = 44;
  stat.progressType = StatProgressType::Active;

  // A null stat gives null here, whereas LayerAsset::CreateGroup throws.
  EXPECT_EQ(asset.CreateGroup(nullptr), nullptr);
  auto made = asset.CreateGroup(&stat);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->id, 44);
  EXPECT_EQ(made->statId, 44);
  EXPECT_EQ(made->name, "Stars");
  EXPECT_EQ(made->type, StatProgressType::Active);
  EXPECT_EQ(made->bufferedStatId, -1);
  // The same pointer comes back, so a second call neither replaces the track nor loses its levels.
  EXPECT_EQ(asset.CreateGroup(&stat), made);
  EXPECT_EQ(changes, 1) << "an existing track is handed back without a change";

  stat.progressType = StatProgressType::Passive;
  asset.UpdateProgressType(stat);
  // The held pointer is the asset's own track, so the update shows through it.
  EXPECT_EQ(made->type, StatProgressType::Passive);

  asset.DeleteGroup(stat);
  EXPECT_EQ(asset.FindGroupByStat(44), nullptr);
  asset.DeleteGroup(stat);
  // One change comes from the creation and one from each of the two deletions, so updating the
  // progress type reports none.
  EXPECT_EQ(changes, 3) << "deleting tells even when nothing went";
}

TEST_F(StatProgress, LevelsShowTheirConditionAndContentsFromTheUnlockAsset) {
  auto first = Track(40).Find(1);
  EXPECT_EQ(first->UnlockConditionName(), "Reach 5");
  EXPECT_EQ(Track(40).Find(2)->UnlockConditionName(), "No Condition");

  const auto& contents = first->UnlockContents();
  ASSERT_EQ(contents.size(), 3u);
  EXPECT_EQ(contents[0]->id, 6201);
  EXPECT_EQ(contents[1], nullptr) << "an unknown id keeps its place";
  EXPECT_EQ(contents[2]->id, 6202);

  // The list is built from the ids on the first call and then kept. Code that edits
  // unlockContentIds has to call ClearUnlockContents before the new ids take effect.
  first->unlockContentIds = {6202};
  EXPECT_EQ(first->UnlockContents().size(), 3u) << "built once";
  first->ClearUnlockContents();
  ASSERT_EQ(first->UnlockContents().size(), 1u);
  EXPECT_EQ(first->UnlockContents()[0]->id, 6202);

  // Passing null resets the stored id to -1, which the name lookup shows as "No Condition".
  first->SetUnlockCondition(nullptr);
  EXPECT_EQ(first->unlockConditionId, -1);
  EXPECT_EQ(first->UnlockConditionName(), "No Condition");
}

}  // namespace test_progress

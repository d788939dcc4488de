/*
 * Checks the bar that shows a player's points within the current rank, along with the rank label,
 * the next reward, the milestone lines and the cursor. Each test sets the points and rank stats,
 * builds the bar from a template and lets it settle, then changes the stats and samples the bar at
 * chosen frames. A rank change runs in two phases, first to the end of the old range and then into
 * the new one, so the frame counts are tied to the template's animDuration of 0.5.
 */
#include "framework/ui/progress/ui_user_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "framework/panels/rewards/reward_cells.h"
#include "framework/player/player_fixture.h"
#include "framework/player/profile/user_data.h"

namespace orvix {
namespace {

// The test content's rank track: ranks 0 to 3 from 0, 100, 250 and 450 points, its points track a step every 50.
constexpr int kRank = 1030860437;
constexpr int kPoints = 560360126;

class UIUserProgressTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    WriteContent("templates/test/reward_cell.json", rewards_test::kRewardCell);
    WriteContent("templates/test/rank_bar.json", R"({"name": "RankBar", "components": [
      {"type": "RectTransform", "sizeDelta": [400, 100]},
      {"type": "UIUserProgress", "stat": {"id": 1030860437}, "target": "Level", "prefix": "Rank ", "autoUpdate": true,
       "progressIndicator": "Bar", "targetImage": "Bar/Fill", "lineContainer": "Lines", "cursor": "Cursor",
       "rewards": "Rewards", "animDuration": 0.5}],
     "children": [
      {"name": "Level", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
      {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "ProgressBar"}],
       "children": [{"name": "Fill", "components": [{"type": "RectTransform"},
         {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal"}, {"type": "ProgressFill"}]}]},
      {"name": "Lines", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                                        "pivot": [0, 0], "sizeDelta": [400, 20]}],
       "children": [{"name": "Line", "components": [{"type": "RectTransform"}]}]},
      {"name": "Cursor", "components": [{"type": "RectTransform"}]},
      {"name": "Rewards", "components": [{"type": "RectTransform"}, {"type": "UIRewardDetail"}],
       "children": [{"template": "test/reward_cell"}]}]})");
    canvas_ = &engine::World::Get().CreateObject("Canvas");
    canvas_->AddComponent<engine::RectTransform>();
    canvas_->AddComponent<engine::Canvas>();
  }

  // The stats are set first so that the bar starts from them. The template turns autoUpdate on, so
  // the override has to come before the first frame. The 40 frames let the opening animation
  // finish.
  UIUserProgress& Bar(int rank, int points, bool autoUpdate = true) {
    Set(rank, points);
    engine::SceneObject& made = engine::scene::Instantiate("test/rank_bar", canvas_);
    UIUserProgress& bar = *made.GetComponent<UIUserProgress>();
    bar.autoUpdate = autoUpdate;
    Frame(40);
    return bar;
  }
  // Points and rank are separate stats and nothing here derives one from the other, so callers
  // must pass a pair that fits, such as rank 1 with 100 to 249 points.
  static void Set(int rank, int points) {
    UserData::SetStat(kPoints, StatValue(points));
    UserData::SetStat(kRank, StatValue(rank));
  }
  // The value the bar shows, in points.
  static float Shown(const UIUserProgress& bar) {
    // The indicator holds a fraction of the current range, which this turns back into points: in
    // rank 1, 80 / 150 gives 100 + 80 = 180. During a rank change the result depends on which
    // range is in use at that moment.
    const UIUserProgress::BarRange& range = bar.MainRange();
    return range.min + bar.progressIndicator->Value() * (range.max - range.min);
  }
  static std::string Label(const UIUserProgress& bar) { return bar.target->GetText(); }
  static std::vector<float> LineXs(const UIUserProgress& bar) {
    std::vector<float> xs;
    for (int i = 0; i < bar.lineContainer->Owner().ChildCount(); ++i) {
      engine::SceneObject& line = bar.lineContainer->Owner().Child(i);
      // Inactive lines are left out, so the result holds just the lines on show, in child order.
      if (line.ActiveSelf()) xs.push_back(line.GetComponent<engine::RectTransform>()->AnchoredPosition().x);
    }
    return xs;
  }
  static int NextRewardId(const UIUserProgress& bar) { return bar.rewards->GetRewardDetail()->id; }

  engine::SceneObject* canvas_ = nullptr;
};

TEST_F(UIUserProgressTest, TheBarSpansTheRankAndShowsItsPointsTheRankAndTheNextReward) {
  UIUserProgress& bar = Bar(1, 180);
  EXPECT_EQ(bar.MainRange().min, 100);
  EXPECT_EQ(bar.MainRange().max, 250);
  EXPECT_NEAR(Shown(bar), 180, 0.5);
  EXPECT_EQ(Label(bar), "Rank 1");
  EXPECT_EQ(NextRewardId(bar), 9705) << "the 200 points step is the next one";
}

TEST_F(UIUserProgressTest, ARankUpFillsTheBarThenStartsTheNewRankFromItsStart) {
  UIUserProgress& bar = Bar(1, 180);
  // Points and rank change together, before a frame runs, so the bar meets them as one rank
  // change.
  Set(2, 300);
  // Early in the first phase: range and label are still those of rank 1, and the target is 1, the
  // full bar.
  Frame(6);
  EXPECT_EQ(bar.MainRange().max, 250) << "the old rank first fills up";
  EXPECT_EQ(bar.progressIndicator->TargetValue(), 1);
  EXPECT_EQ(Label(bar), "Rank 1");
  // By now the range has switched to 250 to 450, but the fill is still on its way from 250 to 300.
  Frame(26);
  EXPECT_EQ(bar.MainRange().min, 250);
  EXPECT_EQ(bar.MainRange().max, 450);
  EXPECT_LT(Shown(bar), 300) << "it runs up from the new rank's start";
  Frame(32);
  EXPECT_NEAR(Shown(bar), 300, 0.5);
  EXPECT_EQ(Label(bar), "Rank 2");
  EXPECT_EQ(NextRewardId(bar), 9708) << "the 350 points step";
}

TEST_F(UIUserProgressTest, ARankDownEmptiesTheBarThenRunsDownFromTheLowerRanksEnd) {
  UIUserProgress& bar = Bar(2, 300);
  Set(1, 200);
  Frame(6);
  // Going down mirrors the rise: rank 2 empties to 0 first, then rank 1 starts at its top of 250
  // and falls to 200.
  EXPECT_EQ(bar.progressIndicator->TargetValue(), 0);
  Frame(26);
  EXPECT_EQ(bar.MainRange().max, 250);
  EXPECT_GT(Shown(bar), 200);
  Frame(32);
  EXPECT_NEAR(Shown(bar), 200, 0.5);
  EXPECT_EQ(Label(bar), "Rank 1");
}

TEST_F(UIUserProgressTest, WithoutAutoUpdateTheBarIsDrawnOnceAtStart) {
  UIUserProgress& bar = Bar(1, 180, false);
  // 240 is still within rank 1, so a bar that followed the stats would move well beyond the
  // tolerance of 0.5 points.
  Set(1, 240);
  Frame(40);
  EXPECT_NEAR(Shown(bar), 180, 0.5);
}

TEST_F(UIUserProgressTest, MilestoneLinesSplitTheRankAndTheCursorMarksTheNextMilestone) {
  UIUserProgress& bar = Bar(2, 260);
  // Rank 2 runs from 250 up to 450, with milestones at 250, 300, 350 and 400. Four parts of a 400
  // wide container are 100 each, and the lines stand at the three inner borders.
  EXPECT_EQ(LineXs(bar), (std::vector<float>{100, 200, 300})) << "four milestones in rank 2";
  EXPECT_EQ(bar.cursor->AnchoredPosition().x, 100) << "the second milestone, 300, is next";
  // 420 is past 400, the last milestone below the next rank. The rank stays the same, so one frame
  // is enough.
  Set(2, 420);
  Frame();
  EXPECT_EQ(bar.cursor->AnchoredPosition().x, 400) << "every milestone reached: at the end";
  // Rank 0 has steps 0 and 50, so two parts of 200 and a single line between them. The rank
  // changes here, so the bar needs time to run through both phases.
  Set(0, 20);
  Frame(40);
  EXPECT_EQ(LineXs(bar), std::vector<float>{200}) << "rank 0 has two milestones";
}

TEST_F(UIUserProgressTest, AWidgetWithoutStatOrTrackDoesNothing) {
  // A working bar with real stats stands beside the idle ones, so their empty label cannot come
  // from missing player data.
  UIUserProgress& bar = Bar(1, 180);
  for (int stat : {-1, 153247474}) {
    engine::SceneObject& made = engine::scene::Instantiate("test/rank_bar", canvas_);
    UIUserProgress& idle = *made.GetComponent<UIUserProgress>();
    // Replaced before the first frame, so the widget does not start with the template's stat.
    idle.stat = UserStatId(stat);
    Frame();
    EXPECT_EQ(idle.progressGroup, nullptr);
    EXPECT_EQ(Label(idle), "");
  }
  EXPECT_NE(bar.progressGroup, nullptr);
}

}  // namespace
}  // namespace orvix

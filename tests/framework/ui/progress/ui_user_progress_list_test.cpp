/*
 * Runs the scrolling list of a player's progress steps against the test content, with the list,
 * its fill bar, cursor and focus button built from a template. A test sets the points stat,
 * instantiates the list under a canvas and lets a few frames pass, then reads which steps are
 * visible and how the bar and button follow. The geometry is fixed so that results can be worked
 * out by hand: cells are 80 long in a view of 320. One test calls the position arithmetic
 * directly, and the last checks that a scroller without a stat throws.
 */
#include "framework/ui/progress/ui_user_progress_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "framework/data/progress/stat_progress_asset.h"
#include "framework/player/player_fixture.h"
#include "framework/player/profile/user_data.h"
#include "framework/player/progress/user_progress.h"
#include "framework/ui/progress/ui_user_progress_scroller.h"

namespace orvix {
namespace {

// The test content's rank track (its stat is the list's), shown through its points track: a step every 50 points
// from 0 to 500.
constexpr int kPoints = 560360126;

// The height of 80 matches the list's Item, and the width of 300 matches Rows, which is 100
// narrower than its parent of 400.
constexpr const char* kCell = R"({"name": "Step", "components": [
  {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [300, 80]},
  {"type": "UIStatProgress", "nameText": "Name"}],
 "children": [{"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";

class UIUserProgressListTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // A fixed screen size keeps the layout from depending on a default.
    engine::CanvasSystem::Get().SetScreen({750, 1334});
    // The list template names this file as test/progress_step, so both have to be written before
    // List instantiates the track.
    WriteContent("templates/test/progress_step.json", kCell);
    // A list 320 long, so four steps of 80 show at a time, with a bar along it filling from the top.
    WriteContent("templates/test/progress_list.json", R"({"name": "Track", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [400, 320]}],
     "children": [
      {"name": "Bar", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1],
                                      "pivot": [0.5, 0.5], "sizeDelta": [20, 0], "anchoredPosition": [10, 0]},
         {"type": "Image", "imageType": "Filled", "fillMethod": "Vertical", "fillOrigin": 1}],
       "children": [{"name": "Cursor", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0.5],
                                                      "anchorMax": [0.5, 0.5]}]}]},
      {"name": "Focus", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
      {"name": "Rows", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-100, 0], "anchoredPosition": [50, 0]},
        {"type": "Image"},
        {"type": "UIUserProgressList", "viewport": ".", "content": "Content", "vertical": true, "horizontal": false,
         "movementType": "Clamped", "templateHolder": "Items", "stat": {"id": 1030860437}, "statProgress": "../Cell",
         "fillBar": "../Bar", "cursor": "../Bar/Cursor", "focusButton": "../Focus"}],
       "children": [
        {"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                            "pivot": [0.5, 1]}]},
        {"name": "Items", "active": false, "components": [{"type": "RectTransform"}],
         "children": [{"name": "Item", "components": [{"type": "RectTransform", "sizeDelta": [0, 80]}],
                       "children": [{"name": "Container", "components": [{"type": "RectTransform",
                         "anchorMin": [0, 0], "anchorMax": [1, 1]}]}]}]}]},
      {"name": "Cell", "template": "test/progress_step"}]})");
    canvas_ = &engine::World::Get().CreateObject("Canvas");
    canvas_->AddComponent<engine::RectTransform>();
    canvas_->AddComponent<engine::Canvas>();
  }

  // The stat is set before the list is made, because the list picks its opening position from the
  // player's value. The frames then give it time to lay out and fill its cells, so VisibleItems
  // has something to return.
  UIUserProgressList& List(int points) {
    UserData::SetStat(kPoints, StatValue(points));
    engine::SceneObject& made = engine::scene::Instantiate("test/progress_list", canvas_);
    Frame(3);
    return *made.GetComponentInChildren<UIUserProgressList>();
  }
  static std::vector<int> Shown(const UIUserProgressList& list) {
    std::vector<int> shown;
    for (engine::ListItem* item : list.VisibleItems()) {
      // The cast is unchecked: it relies on this list's items being ProgressDetailViewHolder
      // objects. The result follows the order of VisibleItems, which the scrolling test uses when
      // it reads the first entry.
      shown.push_back(static_cast<ProgressDetailViewHolder*>(item)->ProgressDetail->requireValue);
    }
    return shown;
  }
  bool FocusShown(const UIUserProgressList& list) const { return list.focusButton->Owner().ActiveSelf(); }

  engine::SceneObject* canvas_ = nullptr;
};

TEST_F(UIUserProgressListTest, TheListShowsTheLinkedTrackAndOpensOnThePlayersStep) {
  UIUserProgressList& list = List(175);
  // The template gives the rank stat, yet the group found is the points track linked to it.
  EXPECT_EQ(list.groupDetail->id, kPoints) << "the rank track shows its points track";
  // From 0 to 500 in steps of 50, both ends included, makes 11.
  EXPECT_EQ(list.progresses.size(), 11u);
  EXPECT_EQ(list.group, UserProgress::Ins()->FindGroup(kPoints));
  std::vector<int> shown = Shown(list);
  // 150 is the last step that 175 points have reached, so it has to be in view on opening.
  EXPECT_NE(std::find(shown.begin(), shown.end(), 150), shown.end());
  EXPECT_FALSE(FocusShown(list));
  // 175 lies half way from the 150 step's centre to the 200 step's, in a bar filling from the top.
  float fill = list.fillBar->fillAmount;
  EXPECT_GT(fill, 0);
  EXPECT_LT(fill, 1);
  EXPECT_TRUE(list.cursor->Owner().ActiveSelf());
  // The ids in the test content run with the steps: 0 is 9601, 150 is 9601 + 3 = 9604 and 500 is
  // 9611. Each visible step must be in the set of animated ones.
  for (int step : shown) EXPECT_TRUE(ProgressDetailViewHolder::Animateds().count(9601 + step / 50)) << step;
}

TEST_F(UIUserProgressListTest, ScrollingAwayPinsTheFillAndTheFocusButtonScrollsBack) {
  UIUserProgressList& list = List(75);
  // Index 10 is the last step, 500. Four cells fit in the view, so the end of the list shows 350
  // to 500 and the first visible step is 350, far past the player's 75.
  list.ScrollToIndex(10, 0, 1, 1);
  Frame(2);
  EXPECT_EQ(Shown(list).front(), 350);
  EXPECT_EQ(list.fillBar->fillAmount, 0) << "every visible step lies beyond the player's value";
  EXPECT_TRUE(FocusShown(list));
  EXPECT_FALSE(list.cursor->Owner().ActiveSelf());
  list.focusButton->Click();
  // The scroll back is animated, so the button's effect is checked only after these frames. The
  // player's step for 75 points is 50.
  Frame(40);
  EXPECT_FALSE(FocusShown(list));
  std::vector<int> shown = Shown(list);
  EXPECT_NE(std::find(shown.begin(), shown.end(), 50), shown.end());
}

TEST_F(UIUserProgressListTest, AValueBetweenTwoStepsLiesBetweenTheirCentresInProportion) {
  UIUserProgressList& list = List(175);
  // Origin 0 measures upwards, so positions past a step come out positive here; the switch to 1
  // further down turns the sign round.
  list.fillBar->fillOrigin = 0;
  UIStatProgress* at150 = nullptr;
  UIStatProgress* at200 = nullptr;
  // A value of 175 brings both neighbouring steps into view, so their cells can be picked out of
  // the visible items by required value.
  for (engine::ListItem* item : list.VisibleItems()) {
    auto* holder = static_cast<ProgressDetailViewHolder*>(item);
    if (holder->ProgressDetail->requireValue == 150) at150 = holder->UIProgressNode.Get();
    if (holder->ProgressDetail->requireValue == 200) at200 = holder->UIProgressNode.Get();
  }
  // The calls below dereference both pointers, so a missing step has to stop the test here.
  ASSERT_TRUE(at150 && at200);
  // A step of 50 between cells 80 long: 25 past the step is half of it, 40 from the centre.
  EXPECT_EQ(list.UpdateLocalPosition(25, *at150, at200), glm::vec2(0, 40));
  // 40 of the 50 points between the steps is 0.8, and 0.8 of 80 is 64.
  EXPECT_EQ(list.UpdateLocalPosition(40, *at150, at200), glm::vec2(0, 64));
  // A negative distance uses the same scale: -10 / 50 * 80 is -16.
  EXPECT_EQ(list.UpdateLocalPosition(-10, *at150, at200), glm::vec2(0, -16)) << "short of the step, before its centre";
  list.fillBar->fillOrigin = 1;
  EXPECT_EQ(list.UpdateLocalPosition(25, *at150, at200), glm::vec2(0, -40));
  // The bar is 320 long with its pivot in the middle, so the top edge is at 160 and a point at -40
  // lies 200 below it.
  EXPECT_EQ(list.GetFillPos({0, -40}), 40 + 160) << "from the top edge of a bar with a centred pivot";
  // A radial fill has no straight axis to place a value on, so the call throws instead of
  // returning a position.
  list.fillBar->fillMethod = engine::FillMethod::Radial90;
  EXPECT_THROW(list.UpdateLocalPosition(25, *at150, at200), std::invalid_argument);
}

TEST_F(UIUserProgressListTest, AViewWithoutStatIsAnError) {
  engine::SceneObject& idle = engine::World::Get().CreateObject("Idle");
  // The object is inactive before the scroller is added, and the stat is replaced by -1 before the
  // explicit update, which is the call that has to throw.
  idle.SetActive(false);
  auto& scroller = idle.AddComponent<UIUserProgressScroller>();
  scroller.stat = UserStatId(-1);
  EXPECT_THROW(scroller.UpdateProgresses(), std::invalid_argument);
}

}  // namespace
}  // namespace orvix

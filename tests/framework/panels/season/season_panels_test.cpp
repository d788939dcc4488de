/*
 * Drives the battle pass list, progress block, season label and button through points and claims,
 * and reads back what they show. SeasonPanelsTest writes a scene from JSON, loads it and finds
 * objects by path; the player's pass is set up before the load. In these passes a level takes 100
 * points, the final level, 11, takes 500, and claiming the final reward leads to level 12. The
 * button tests also depend on time: a gain changes the pass at once, but the button shows it only
 * after the token events, over many frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/canvas/localized_text.h"
#include "engine/canvas/text.h"
#include "framework/panels/season/ui_battle_pass_button.h"
#include "framework/panels/season/ui_battle_pass_list.h"
#include "framework/panels/season/ui_battle_pass_progress.h"
#include "framework/panels/season/ui_battle_pass_season.h"
#include "framework/ui/season/season_fixture.h"

namespace season_test {
namespace {

using orvix::BattlePassViewHolder;
using orvix::UIBattlePassList;

class SeasonPanelsTest : public SeasonTest {
 protected:
  void LoadPassList() {
    std::string final = FinalRewardNode("Final");
    // 25 is the length of the text searched for, so the first bare RectTransform is replaced
    // exactly; the two must change together. The new height, 150 against a row's 100, lets a test
    // tell from a slot's size which cell it holds.
    final.replace(final.find(R"({"type": "RectTransform"})"), 25,
                  R"({"type": "RectTransform", "sizeDelta": [500, 150]})");
    LoadList(R"({"type": "UIBattlePassList", "viewport": ".", "content": "Content", "vertical": true,
                 "horizontal": false, "templateHolder": "Templates", "battlePassLevel": "Templates/Row",
                 "finalReward": "Templates/Final"})",
             R"({"name": "Slot", "components": [{"type": "RectTransform", "sizeDelta": [500, 100]}]}, )" +
                 LevelCell("Row", "UIBattlePassLevel") + ", " + final);
  }
  // A scene of one object `name` with these components and children.
  void LoadWidget(const std::string& components, const std::string& children) {
    // The caller's components are pasted after a RectTransform, and both strings go in as list
    // items, without outer brackets or a trailing comma.
    WriteContent("scenes/widget.json", R"({"objects": [{"name": "Canvas",
      "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [750, 1334]}],
      "children": [{"name": "Widget", "components": [{"type": "RectTransform"}, )" +
                                           components + R"(], "children": [)" + children + "]}]}]}");
    ASSERT_TRUE(engine::scene::LoadScene("widget"));
    Frame(2);
  }
  static std::string TextAt(const std::string& path) { return Find<engine::Text>("Canvas/Widget/" + path).GetText(); }
  static UIBattlePassList& List() { return Find<UIBattlePassList>("Canvas/List"); }
  // Only an index in view has an item, so a test focuses or scrolls first; any other index throws
  // instead of being read through a null pointer.
  static BattlePassViewHolder& Slot(int index) {
    engine::ListItem* item = List().ItemAt(index);
    if (!item) throw std::runtime_error("index " + std::to_string(index) + " is not shown");
    return static_cast<BattlePassViewHolder&>(*item);
  }
  static float Offset() { return List().content->AnchoredPosition().y; }
};

const char* const kTextChild = R"({"name": "%", "components": [{"type": "RectTransform"}, {"type": "Text"}]})";

std::string TextChild(const std::string& name) {
  std::string child = kTextChild;
  return child.replace(child.find('%'), 1, name);
}

TEST_F(SeasonPanelsTest, TheListFocusesThePlayersLevelAndItsSlotsSwapTheFinalCellForARow) {
  UsePass(10);
  ReachLevel(5);
  LoadPassList();
  // Ten levels and the final reward make 11 items, so level n sits at index n - 1 and the final
  // cell at index 10.
  EXPECT_EQ(List().ItemCount(), 11);
  // Level 5 is index 4. Its centre is 50 below its start, so an offset of start - 150 puts that
  // centre 200 down, the middle of a view 400 tall.
  EXPECT_NEAR(Offset(), List().ItemStart(4) - 150, 0.5f) << "level 5's row at the middle of the view";
  BattlePassViewHolder& passed = Slot(3);
  EXPECT_TRUE(passed.uiBattlePassLevel->unlockNode->ActiveSelf());
  EXPECT_TRUE(passed.uiBattlePassLevel->lastestUnlockNode->ActiveSelf());
  EXPECT_EQ(States(*passed.uiBattlePassLevel->reward), "claim ");

  // From level 5 with no points, six levels of 100 lead to level 11, and 500 more fill it.
  Gain(600 + 500);  // to the final level, with the points it needs
  Arena()->ClaimFinalReward();
  ASSERT_EQ(Arena()->Level(), 12);
  List().FocusCurrent(0);
  Frame();
  BattlePassViewHolder& last = Slot(10);
  ASSERT_TRUE(last.finalReward);
  EXPECT_FALSE(last.uiBattlePassLevel->Owner().ActiveSelf());
  EXPECT_NEAR(last.rect->Size().y, 150, 0.5f);

  // Back at the top, a slot that held the final cell has to drop it, show its row again and shrink
  // from 150 to 100.
  List().ScrollContentTo({0, 0});
  Frame(2);
  for (engine::ListItem* item : List().VisibleItems()) {
    auto& slot = static_cast<BattlePassViewHolder&>(*item);
    EXPECT_FALSE(slot.finalReward) << "slot " << item->index << " gave up its final cell";
    EXPECT_TRUE(slot.uiBattlePassLevel->Owner().ActiveSelf());
    EXPECT_NEAR(slot.rect->Size().y, 100, 0.5f) << "slot " << item->index << " takes the row's size";
    EXPECT_EQ(slot.uiBattlePassLevel->levelText->GetText(), std::to_string(item->index + 1));
  }
  EXPECT_TRUE(BattlePassViewHolder::Animateds().contains(1));
}

TEST_F(SeasonPanelsTest, TheProgressBlockShowsThePointsStillNeededNeverBelowNone) {
  UsePass(10);
  ReachLevel(3);
  Gain(40);
  LoadWidget(R"({"type": "UIBattlePassProgress", "levelText": "Level", "requireText": "Left", "progress": "Bar"})",
             TextChild("Level") + ", " + TextChild("Left") +
                 R"(, {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Text"},
                       {"type": "UIProgress", "progressText": "."}]})");
  EXPECT_EQ(TextAt("Level"), "3");
  EXPECT_EQ(TextAt("Bar"), "40 / 100");
  EXPECT_EQ(TextAt("Left"), "60 to go");

  // 60 fills level 3, 700 covers levels 4 to 10, and 600 lands on level 11, which is 100 more than
  // it needs.
  Gain(60 + 700 + 600);
  EXPECT_EQ(TextAt("Level"), "11");
  EXPECT_EQ(TextAt("Bar"), "600 / 500") << "at the final level";
  EXPECT_EQ(TextAt("Left"), "0 to go");

  Arena()->ClaimFinalReward();
  EXPECT_EQ(TextAt("Level"), "12") << "the final claim leaves the points' stat as it was";
  EXPECT_EQ(TextAt("Bar"), "0 / 500");
  EXPECT_EQ(TextAt("Left"), "500 to go");
}

TEST_F(SeasonPanelsTest, TheSeasonLabelNamesTheSeasonAndCountsDownToItsEnd) {
  UsePass(10);
  // Two season labels on one object cover both ways of writing the season: Plain gets the whole
  // text, while Term has a LocalizedText and gets the number as its season parameter.
  LoadWidget(R"({"type": "UIBattlePassSeason", "seasonText": "Plain", "countDownTime": "Time"},
                {"type": "UIBattlePassSeason", "seasonText": "Term"})",
             TextChild("Plain") + R"(, {"name": "Term", "components": [{"type": "RectTransform"}, {"type": "Text"},
                                       {"type": "LocalizedText"}]},
                                     {"name": "Time", "components": [{"type": "RectTransform"}, {"type": "Text"},
                                       {"type": "UICountDownTime", "timeText": "."}]})");
  EXPECT_EQ(TextAt("Plain"), "Season 1");
  EXPECT_EQ(Find<engine::LocalizedText>("Canvas/Widget/Term").parameters.at("season"), "1");
  // From 2 March, 10:00 to the season's end on 1 April.
  EXPECT_EQ(TextAt("Time"), "29d 14:00:00");
}

class PassButtonTest : public SeasonPanelsTest {
 protected:
  void SetUp() override {
    SeasonPanelsTest::SetUp();
    // The pass stands at level 3 with 40 points before the widget loads, so each button test
    // starts from 3 40 / 100.
    UsePass(10);
    ReachLevel(3);
    Gain(40);
    LoadWidget(R"({"type": "UIBattlePassButton", "levelText": "Level", "progress": "Bar", "highlightNode": "Mark",
                   "tokenCollect": "Tokens"})",
               TextChild("Level") + R"(, {"name": "Mark", "components": [{"type": "RectTransform"}]},
                 {"name": "Tokens", "components": [{"type": "RectTransform"},
                   {"type": "CollectStatHandler", "statId": {"id": 8}}]},
                 {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Text"},
                   {"type": "UIProgress", "progressText": "."}]})");
  }
  static orvix::UIBattlePassButton& Button() { return Find<orvix::UIBattlePassButton>("Canvas/Widget"); }
  // The first token of a collect lands.
  static void FirstArrival() {
    orvix::CollectStatHandler& tokens = *Button().tokenCollect;
    // Raised by hand, start before process, in place of a real collect. After a gain the button
    // keeps its old values until then, so a test that leaves this out sees no change.
    tokens.OnStart.Raise();
    tokens.OnProcess.Raise(1, 0.1f);
  }
  std::string Shown() { return TextAt("Level") + " " + TextAt("Bar"); }
};

TEST_F(PassButtonTest, AGainOverTwoLevelsFillsTheOldLevelThenEachLevelPassedThenTheNewPoints) {
  EXPECT_EQ(Shown(), "3 40 / 100");
  EXPECT_TRUE(Button().highlightNode->ActiveSelf()) << "levels 1 and 2 wait to be claimed";

  // 40 + 190 is 230: two levels of 100 and 30 left over, so level 5 with 30 points.
  Gain(190);
  ASSERT_EQ(Arena()->Level(), 5);
  EXPECT_EQ(Shown(), "3 40 / 100") << "while the tokens fly";
  FirstArrival();
  // The bar's points and the level, frame by frame.
  std::vector<std::pair<int, std::string>> shown;
  for (int frame = 0; frame < 240; ++frame) {
    Frame();
    const std::string bar = TextAt("Bar");
    EXPECT_EQ(bar.substr(bar.find(" / ")), " / 100");
    shown.emplace_back(std::stoi(bar), TextAt("Level"));
  }
  std::vector<std::size_t> restarts;
  for (std::size_t i = 1; i < shown.size(); ++i) {
    // A drop in the points marks the bar starting over; equal frames, such as a pause at 100, do
    // not count.
    if (shown[i].first < shown[i - 1].first) restarts.push_back(i);
  }
  ASSERT_EQ(restarts.size(), 2u) << "level 4, then level 5, start from nothing";
  EXPECT_EQ(shown[restarts[0] - 1].first, 100) << "the old level fills first";
  EXPECT_EQ(shown[restarts[1] - 1].first, 100) << "level 4 fills";
  // Looks two frames before the restart, so the last frame, which reads 100, is free to show
  // either level.
  EXPECT_EQ(shown[restarts[0] - 2].second, "3");
  for (std::size_t i = restarts[0]; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].second, "5") << "from the first level passed on, frame " << i;
  }
  EXPECT_EQ(Shown(), "5 30 / 100");
  EXPECT_FALSE(Button().PlayingAnim());
}

TEST_F(PassButtonTest, ASecondGainStartsFromWhereTheFirstEnded) {
  Gain(30);
  FirstArrival();
  Frame(70);
  ASSERT_EQ(Shown(), "3 70 / 100");

  Gain(20);
  EXPECT_EQ(Shown(), "3 70 / 100") << "the values the first gain reached, not those from before it";
  FirstArrival();
  Frame(70);
  EXPECT_EQ(Shown(), "3 90 / 100") << "the second gain plays too";
}

TEST_F(PassButtonTest, TokensThatLandWhileTheBarRunsKeepItRunningFromWhereItIs) {
  Gain(30);
  FirstArrival();
  Frame(30);
  const int midway = std::stoi(TextAt("Bar"));
  // Makes sure the first run has moved off 40, or the later comparison with midway would prove
  // nothing.
  ASSERT_GT(midway, 40);
  Gain(20);
  FirstArrival();
  EXPECT_EQ(TextAt("Level"), "3");
  EXPECT_GE(std::stoi(TextAt("Bar")), midway) << "not the values from before the first gain";
  Frame(40);
  // After 40 more frames the bar must lie between the first target, 40 + 30 = 70, and the second,
  // 90, which shows that the second gain extended the run.
  const int past = std::stoi(TextAt("Bar"));
  EXPECT_TRUE(past >= 70 && past < 90) << "past the first gain's points: " << past;
  EXPECT_TRUE(Button().PlayingAnim()) << "and on to the second's";
  Frame(70);
  EXPECT_EQ(Shown(), "3 90 / 100");
  EXPECT_FALSE(Button().PlayingAnim());
}

TEST_F(PassButtonTest, ARunCutShortShowsThePassWhenTheButtonComesBack) {
  Gain(190);
  FirstArrival();
  Frame(30);
  engine::SceneObject& widget = Button().Owner();
  // Going inactive cuts the run off partway; on return the button shows the pass as it stands
  // instead of the frame where the bar stopped.
  widget.SetActive(false);
  widget.SetActive(true);
  EXPECT_EQ(Shown(), "5 30 / 100");
}

TEST_F(PassButtonTest, AChangeThatBringsNoPointsShowsAtOnce) {
  Gain(60 + 700 + 500);  // to the final level, with the points it needs
  FirstArrival();
  Frame(600);
  ASSERT_EQ(Shown(), "11 500 / 500");
  Arena()->ClaimFinalReward();
  EXPECT_EQ(Shown(), "12 0 / 500") << "no tokens fly for the final claim";
  Gain(100);
  EXPECT_EQ(Shown(), "12 0 / 500") << "while tokens fly, as before";
}

}  // namespace
}  // namespace season_test

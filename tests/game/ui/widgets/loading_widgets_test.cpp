/*
 * Drives the flower, tip, praise word and countdown widgets through canvas objects and simulated
 * frames, and calls their static text lookups directly. The widgets that pick something act when
 * their object is activated, so those tests build the object inactive, fill in its list and then
 * switch it on and off in rounds. The fade test depends on elapsed time instead, counted in frames
 * of 1/60 second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/localized_text.h"
#include "engine/canvas/text.h"
#include "engine/tween/object_alpha.h"
#include "game/state/user_property.h"
#include "game/ui/widgets/ui_custom_count_down_time.h"
#include "game/ui/widgets/ui_game_tips.h"
#include "game/ui/widgets/ui_loading_flower.h"
#include "game/ui/widgets/ui_loading_tutorial.h"
#include "game/ui/widgets/ui_random_text.h"
#include "game/ui/widgets/widgets_fixture.h"

namespace game {
namespace {

using LoadingWidgetsTest = widgets_test::WidgetsTest;

TEST_F(LoadingWidgetsTest, FlowersFadeInWhenTheLoadingHasComeThatFar) {
  UserProperty::SetLoadingDuration(5.f);
  engine::SceneObject& first = Make("First");
  first.AddComponent<engine::Image>();
  auto& start = first.AddComponent<UILoadingFlower>();
  engine::SceneObject& last = Make("Last");
  last.AddComponent<engine::Image>();
  auto& end = last.AddComponent<UILoadingFlower>();
  end.xRatioPos = 1;

  // The fade of a flower waits 0.5 + ratio * duration - 1.5 seconds. For the last flower that is
  // 0.5 + 1 * 5 - 1.5 = 4, while the first one, left at its default ratio, gets a delay below
  // zero.
  start.SetFlower(600);
  end.SetFlower(600);
  EXPECT_EQ(last.GetComponent<engine::RectTransform>()->AnchoredPosition(), glm::vec2(600, 0));
  EXPECT_EQ(engine::ObjectAlpha(last), 0.f);
  Frame(3);
  EXPECT_GT(*engine::ObjectAlpha(first), 0) << "a delay below zero starts the fade at once";
  // With the three frames before it this makes 3.85 seconds, just short of the 4; the next 0.4
  // goes past it.
  Seconds(3.8);
  EXPECT_EQ(engine::ObjectAlpha(last), 0.f) << "0.5 + 5 - 1.5 seconds";
  Seconds(0.4);
  EXPECT_GT(*engine::ObjectAlpha(last), 0);
  Seconds(2);
  EXPECT_EQ(engine::ObjectAlpha(last), 1.f);
}

TEST_F(LoadingWidgetsTest, TipsNeverRepeatRunningAndASingleTipShowsOnlyOnce) {
  engine::SceneObject& root = Make("Tips");
  std::vector<engine::Handle<engine::SceneObject>> tips;
  for (const char* name : {"A", "B", "C"}) tips.emplace_back(&Make(name, &root));
  // The list has to be in place before the object is activated, because that is when the tip is
  // picked.
  root.SetActive(false);
  auto& widget = root.AddComponent<UIGameTips>();
  widget.lsTips = tips;
  std::string previous;
  // Twenty rounds give a repeated pick ample chance to show. The empty name held before the first
  // round matches no tip.
  for (int round = 0; round < 20; ++round) {
    root.SetActive(true);
    std::vector<std::string> shown;
    for (const auto& tip : tips) {
      if (tip->ActiveSelf()) shown.push_back(tip->Name());
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0], previous);
    previous = shown[0];
    root.SetActive(false);
  }

  engine::SceneObject& single = Make("Single");
  engine::SceneObject& only = Make("Only", &single);
  single.SetActive(false);
  single.AddComponent<UIGameTips>().lsTips = {engine::Handle<engine::SceneObject>(&only)};
  single.SetActive(true);
  EXPECT_TRUE(only.ActiveSelf());
  single.SetActive(false);
  // The one tip is barred as the previous pick, so the second activation has nothing left to show.
  single.SetActive(true);
  EXPECT_FALSE(only.ActiveSelf()) << "the only tip was the previous one";
}

TEST_F(LoadingWidgetsTest, PraiseWordsMapToTheirTermsAndNeverRepeatRunning) {
  EXPECT_STREQ(UIRandomText::PraiseTerm("Lovely"), "TXT_LOVELY");
  EXPECT_STREQ(UIRandomText::PraiseTerm("Phenomenal"), "TXT_PHENOMENAL");
  // The term is not always the word in capitals, so it has to be looked up rather than built.
  EXPECT_STREQ(UIRandomText::PraiseTerm("Splendid"), "TXT_ENCHANTING");

  engine::SceneObject& root = Make("Praise");
  root.SetActive(false);
  engine::SceneObject& label = Make("Label", &root);
  label.AddComponent<engine::Text>();
  auto& localized = label.AddComponent<engine::LocalizedText>();
  auto& widget = root.AddComponent<UIRandomText>();
  widget.text = label;
  widget.lsTring = {"Awesome", "Wonderful"};
  std::string previous;
  // With two words and no repeats the picks have to alternate.
  for (int round = 0; round < 6; ++round) {
    root.SetActive(true);
    EXPECT_NE(localized.term.term, previous);
    EXPECT_TRUE(localized.term.term == "TXT_AWESOME" || localized.term.term == "TXT_WONDERFUL");
    previous = localized.term.term;
    root.SetActive(false);
  }
}

TEST_F(LoadingWidgetsTest, BoosterTipsNameTheirTerms) {
  const struct {
    const char* instruction;
    const char* term;
  } cases[] = {
      {"Use \"Return\" to turn back items in case your bar is almost full.", "TXT_RETURN"},
      {"Use \"Hint\" to match randomly 3 objects.", "TXT_HINT"},
      {"Use \"Shuffle\" to find the missing item on the bottom of the stack.", "TXT_SHUFFLE"},
      {"Use \"Freeze\" to stop the clock.", "TXT_FREEZE"},
  };
  for (const auto& each : cases) EXPECT_STREQ(UILoadingTutorial::InstructionTerm(each.instruction), each.term);
}

TEST_F(LoadingWidgetsTest, TheLivesCountDownShowsAllTheHoursOfADay) {
  // Below an hour the text is minutes and seconds, from an hour on it is hours and padded minutes,
  // and from a day on the minutes lose their padding: 7200 gives 2h 00m, but 26 * 3600 + 300 gives
  // 26h 5m.
  const struct {
    double seconds;
    const char* shown;
  } cases[] = {
      {86400 + 3600 + 60, "25h 1m"}, {26 * 3600 + 300, "26h 5m"}, {7200, "2h 00m"}, {3600, "1h 00m"},
      {5 * 3600 + 420, "5h 07m"},    {3599, "59m 59s"},           {59, "00m 59s"},  {0, "00m 00s"},
  };
  for (const auto& each : cases) EXPECT_EQ(UICustomCountDownTime::HourFormat(each.seconds), each.shown);
}

}  // namespace
}  // namespace game

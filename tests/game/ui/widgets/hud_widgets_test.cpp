/*
 * HUD widgets show lives, stats, notices and step lists, and refresh when they are enabled or when
 * a stat or level message reaches them. The tests build each widget in code, mostly on an inactive
 * object, so its references are wired before it first wakes. After that they switch the object on
 * and off, change the state behind it and read the texts, scales and active flags. Lives come from
 * the currency and the save record's protection deadline, stats from the profile.
 */
#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/canvas/text.h"
#include "framework/player/profile/user_data.h"
#include "game/level/play/game_broker.h"
#include "game/state/currency_facade.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"
#include "game/ui/widgets/ui_health_protect.h"
#include "game/ui/widgets/ui_live_icon_status.h"
#include "game/ui/widgets/ui_notify_text.h"
#include "game/ui/widgets/ui_properties_active.h"
#include "game/ui/widgets/ui_property_text.h"
#include "game/ui/widgets/ui_show_steps.h"
#include "game/ui/widgets/widgets_fixture.h"

namespace game {
namespace {

class LivesWidgetTest : public widgets_test::WidgetsTest {
 protected:
  void SetUp() override {
    WidgetsTest::SetUp();
    // Creates the save record up front, since the helper below writes through its deadline.
    UserSaveData::Ins();
    root_ = &Make("Lives");
    // Inactive while the parts are attached, so the widget is first enabled with its texts, badge
    // and countdown in place.
    root_->SetActive(false);
    widget_ = &root_->AddComponent<UIHealthProtect>();
    widget_->fullText = Make("Full", root_).AddComponent<engine::Text>();
    widget_->timeText = Make("Time", root_).AddComponent<engine::Text>();
    engine::SceneObject& badge = Make("Badge", root_);
    widget_->healthProtectNode = badge;
    engine::SceneObject& count = Make("Count", &badge);
    auto& countdown = count.AddComponent<UICustomCountDownTime>();
    countdown.timeText = count.AddComponent<engine::Text>();
    widget_->uICountDownTime = countdown;
  }
  // Moves the deadline relative to the current clock; 0 seconds means no unlimited time is left.
  static void Unlimited(double seconds) {
    UserSaveData::Ins()->healthProtectTime->localTime = Now().AddSeconds(seconds);
  }
  // Reads the child's own flag, not whether it is visible, so the answer still holds while the
  // root is hidden. An unknown name counts as not shown.
  bool Shows(const char* name) const {
    for (const auto& child : root_->Children()) {
      if (child->Name() == name) return child->ActiveSelf();
    }
    return false;
  }
  std::string Count() const { return widget_->uICountDownTime->Owner().GetComponent<engine::Text>()->GetText(); }

  engine::SceneObject* root_ = nullptr;
  UIHealthProtect* widget_ = nullptr;
};

TEST_F(LivesWidgetTest, FullLivesUnlimitedLivesAndRegrowingLives) {
  const struct {
    double lives;
    double unlimited;
    bool full, time, badge;
  } cases[] = {
      {5, 0, true, false, false},
      {3, 0, false, true, false},
      {5, 600, false, true, true},
      {0, 3725, false, true, true},
  };
  for (const auto& each : cases) {
    Life::SetValue(each.lives);
    Unlimited(each.unlimited);
    // The values are set while the widget is hidden, so enabling it is what makes it read them;
    // hence the switch off at the end of each round.
    root_->SetActive(true);
    EXPECT_EQ(Shows("Full"), each.full) << each.lives << " " << each.unlimited;
    EXPECT_EQ(Shows("Time"), each.time) << each.lives << " " << each.unlimited;
    EXPECT_EQ(Shows("Badge"), each.badge) << each.lives << " " << each.unlimited;
    root_->SetActive(false);
  }
  Unlimited(3725);
  root_->SetActive(true);
  // 3725 seconds is 1 hour, 2 minutes and 5 seconds. From an hour up the seconds are left out;
  // below that minutes and seconds show, so 600 reads "10m 00s".
  EXPECT_EQ(Count(), "1h 02m");
}

TEST_F(LivesWidgetTest, UnlimitedLivesGrantedLaterAreHeardThroughTheLevelHub) {
  Life::SetValue(5);
  root_->SetActive(true);
  ASSERT_TRUE(Shows("Full"));
  Unlimited(600);
  // The deadline is a plain field of the record, so the message is what tells the visible widget
  // to read it again.
  GameBroker::Notify({"UpdateLife"});
  EXPECT_FALSE(Shows("Full"));
  EXPECT_TRUE(Shows("Badge"));
  EXPECT_EQ(Count(), "10m 00s");

  root_->SetActive(false);
  Unlimited(0);
  // Time has run out, but the hidden widget gets no message, so the badge keeps the flag it had.
  GameBroker::Notify({"UpdateLife"});
  EXPECT_TRUE(Shows("Badge")) << "a hidden widget no longer listens";
}

TEST_F(LivesWidgetTest, TheLifeIconFollowsUnlimitedLives) {
  engine::SceneObject& icon = Make("Icon");
  icon.SetActive(false);
  auto& status = icon.AddComponent<UILiveIconStatus>();
  status.normalLiveGroup = Make("Normal", &icon);
  status.infinityLiveGroup = Make("Infinity", &icon);
  // Unlimited first and ended second, so both groups have to change over on the second enable.
  for (double unlimited : {600.0, 0.0}) {
    Unlimited(unlimited);
    icon.SetActive(true);
    EXPECT_EQ(status.infinityLiveGroup->ActiveSelf(), unlimited > 0);
    EXPECT_EQ(status.normalLiveGroup->ActiveSelf(), unlimited <= 0);
    icon.SetActive(false);
  }
}

using StatWidgetsTest = widgets_test::WidgetsTest;

TEST_F(StatWidgetsTest, APropertyTextPutsBlanksOnlyBesideItsWords) {
  engine::SceneObject& object = Make("Level Text");
  object.SetActive(false);
  auto& widget = object.AddComponent<UIPropertyText>();
  widget.text = object.AddComponent<engine::Text>();
  widget.userStatId = UserProperty::kLevel;
  UserProperty::SetLevel(12);
  const struct {
    const char* first;
    const char* last;
    const char* shown;
  } cases[] = {{"", "", "12"}, {"Level", "", "Level 12"}, {"", "done", "12 done"}, {"Level", "done", "Level 12 done"}};
  // The words are plain fields, so the object is enabled anew for each case to build the text from
  // them.
  for (const auto& each : cases) {
    widget.firstString = each.first;
    widget.lastString = each.last;
    object.SetActive(true);
    EXPECT_EQ(widget.text->GetText(), each.shown);
    object.SetActive(false);
  }
  object.SetActive(true);
  // Here the object stays active, so the new text can only come from the widget's subscription to
  // the stat.
  UserProperty::SetLevel(13);
  EXPECT_EQ(widget.text->GetText(), "Level 13 done");
}

TEST_F(StatWidgetsTest, AnObjectHiddenByItsStatComesBackWhenTheStatMatches) {
  UserProperty::SetLevel(1);
  engine::SceneObject& object = Make("OnlyAtLevel3");
  // The object is already active, so the fields are set in this setup callback, before the widget
  // first compares the stat. Level 1 is not 3, and the object hides at once.
  object.AddComponent<UIPropertiesActive>([](UIPropertiesActive& widget) {
    widget.statId = UserProperty::kLevel;
    widget.activeValue = 3;
  });
  EXPECT_FALSE(object.ActiveSelf());
  // The widget has hidden its own object, so its subscription must outlast being inactive;
  // otherwise nothing could bring the object back.
  UserProperty::SetLevel(3);
  EXPECT_TRUE(object.ActiveSelf());
  UserProperty::SetLevel(4);
  EXPECT_FALSE(object.ActiveSelf());

  auto* widget = object.GetComponent<UIPropertiesActive>();
  object.Destroy();
  Frame();
  // Subscriptions are grouped by the stat id as text, so this list is where the widget would still
  // be found.
  const auto& observers = orvix::UserData::Ins()->provider.ObserversByScope(std::to_string(UserProperty::kLevel));
  EXPECT_EQ(std::ranges::count(observers, static_cast<orvix::IObserver*>(widget)), 0) << "it stops with its life";
}

using NoticeTest = widgets_test::WidgetsTest;

TEST_F(NoticeTest, ANoticeFloatsUpAndASecondOneMeanwhileIsDropped) {
  engine::SceneObject& root = Make("Notify");
  engine::SceneObject& rect = Make("Rect", &root);
  auto& label = rect.AddComponent<engine::Text>();
  root.SetActive(false);
  auto& notify = root.AddComponent<UINotifyText>();
  notify.notifyText = label;
  notify.textRect = rect.GetComponent<engine::RectTransform>();
  notify.moveDuration = 1;
  notify.movePosY = 200;
  root.SetActive(true);
  ASSERT_EQ(UINotifyText::Ins(), &notify);
  EXPECT_FALSE(rect.ActiveSelf());

  UINotifyText::ShowNotify("Not enough coins", 40, "#ff0000");
  EXPECT_TRUE(rect.ActiveSelf());
  // The notice is active at once but starts at zero scale and grows while it rises.
  EXPECT_EQ(rect.LocalScale(), glm::vec3(0));
  // Dropped whole: the text, the size and the colour of the first notice all stay.
  UINotifyText::ShowNotify("Second", 20, "blue");
  EXPECT_EQ(label.GetText(), "Not enough coins");
  EXPECT_EQ(label.color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(label.FontSize(), 40);
  Seconds(0.7);
  EXPECT_EQ(rect.LocalScale(), glm::vec3(1)) << "grown before the rise ends";
  EXPECT_TRUE(notify.IsShowing());
  // Now 1.1 seconds in, past the 1 second rise. The label hides but stays at its end height of
  // 200, and the next notice is accepted.
  Seconds(0.4);
  EXPECT_FALSE(rect.ActiveSelf());
  EXPECT_FLOAT_EQ(rect.LocalPosition().y, 200);
  UINotifyText::ShowNotify("Third", 20, "not a colour");
  EXPECT_EQ(label.GetText(), "Third");
  // Text that names no colour gives zero in all four channels, alpha included, and the notice is
  // still taken.
  EXPECT_EQ(label.color, (engine::Color{0, 0, 0, 0}));
}

class ShowStepsTest : public widgets_test::WidgetsTest {
 protected:
  void SetUp() override {
    WidgetsTest::SetUp();
    root_ = &Make("Steps");
    root_->SetActive(false);
    steps_ = &root_->AddComponent<UIShowSteps>();
    // Different own scales show that each step grows back to its own size and not simply to 1.
    for (float scale : {1.f, 2.f}) {
      engine::SceneObject& step = Make("Step", root_);
      step.SetLocalScale(glm::vec3(scale));
      steps_->steps.emplace_back(&step);
    }
    steps_->delayTime = 0.5f;
  }

  engine::SceneObject* root_ = nullptr;
  UIShowSteps* steps_ = nullptr;
};

TEST_F(ShowStepsTest, StepsGrowBackToTheirOwnScalesOneAfterAnother) {
  root_->SetActive(true);
  // Enabling hides the steps and sets them to zero scale before the first delay begins.
  EXPECT_FALSE(steps_->steps[0]->ActiveSelf());
  EXPECT_EQ(steps_->steps[1]->LocalScale(), glm::vec3(0));
  // With a delay of 0.5 seconds, 0.75 falls between the two reveals and 1.25 after both.
  Seconds(0.75);
  EXPECT_TRUE(steps_->steps[0]->ActiveSelf());
  EXPECT_FALSE(steps_->steps[1]->ActiveSelf());
  Seconds(0.5);
  EXPECT_TRUE(steps_->steps[1]->ActiveSelf());
  EXPECT_EQ(steps_->steps[0]->LocalScale(), glm::vec3(1));
  EXPECT_EQ(steps_->steps[1]->LocalScale(), glm::vec3(2));
}

TEST_F(ShowStepsTest, ARevealCutShortStillRemembersTheRealScales) {
  root_->SetActive(true);
  // Cuts the reveal while the second step is still at zero scale. If the scales were read afresh
  // on the next enable, that zero would be taken for the step's real size and it would never grow
  // back to 2.
  Seconds(0.8);
  root_->SetActive(false);
  root_->SetActive(true);
  Seconds(2);
  EXPECT_EQ(steps_->steps[0]->LocalScale(), glm::vec3(1));
  EXPECT_EQ(steps_->steps[1]->LocalScale(), glm::vec3(2));
}

}  // namespace
}  // namespace game

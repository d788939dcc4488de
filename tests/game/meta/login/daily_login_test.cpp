/*
 * Follows the daily login popup and home's badge through logins and claims. LoginDays feeds the
 * login action to the quests, Open shows the popup on the loaded canvas, and the helpers read one
 * day's slot by its path in the popup. The badge lives in the scene and not in the popup, so its
 * state can be read before, during and after a claim. Both views rest on the same quest state,
 * which each test changes first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/surfaces/popups.h"
#include "framework/data/actions/action_definition.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/quests/user_quest.h"
#include "game/meta/login/daily_login_popup.h"
#include "game/meta/login/ui_daily_login_slot.h"
#include "game/meta/login/ui_daily_login_status.h"
#include "game/meta/meta_fixture.h"

namespace game {
namespace {

using orvix::UserQuest;

// The quest id of the first day; the two-day week below uses the same id for its D1.
constexpr int kDay1 = 4111;

// The shipped week of login quests, the shipped popup, and home's badge beside it.
class DailyLoginTest : public meta_test::MetaTest {
 protected:
  void SetUp() override {
    MetaTest::SetUp();
    // This virtual call lets a derived fixture put its own quests in place before the scene, and
    // so the badge, is loaded.
    WriteQuests();
    engine::Localization::Get().Load();
    engine::SoundDatabase sfx;
    for (const char* name : {"popup_open", "resource_reward"}) sfx.Add(name, {.clips = {audio_test::MakeClip(0.1)}});
    engine::Audio().AddDatabase("Sfx", std::move(sfx));
    WriteContent("scenes/login_ui.json", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [750, 1334]},
        {"type": "PopupRegistry", "popups": [{"name": "DailyLogin", "template": "login/daily_login"}]}],
       "children": [{"name": "Badge", "components": [{"type": "RectTransform"},
          {"type": "UIDailyLoginStatus", "questGroupId": {"groupId": 4003}, "canRewardImage": "Claim", "timeNode": "Time"}],
         "children": [{"name": "Claim", "components": [{"type": "RectTransform"}]},
                      {"name": "Time", "components": [{"type": "RectTransform"}]}]}]}]})");
    ASSERT_TRUE(engine::scene::LoadScene("login_ui"));
    Frame();
  }

  // The shipped week unless a test gives its own.
  virtual void WriteQuests() {}

  // Each pass reports one login, and the days ask for rising totals. In the two-day week one pass
  // completes D1, which needs 1, and leaves D2, which needs 2, to come.
  static void LoginDays(int days) {
    for (int day = 0; day < days; ++day) UserQuest::DoAction(orvix::ActionDefinition::LoginDayAction(), 1);
  }
  engine::SceneObject& Open() {
    DailyLoginPopup* popup = DailyLoginPopup::Show();
    // The popup gets 36 frames to open before its slots are read.
    Seconds(0.6f);
    return popup->Owner();
  }
  // The result of Find is dereferenced at once, so the day must exist in the template; the tests
  // use 1 to 7.
  static engine::SceneObject& Day(engine::SceneObject& popup, int day) {
    return *popup.Find("Panel/Body/Day" + std::to_string(day));
  }
  // This overload would hide the inherited Frame that runs frames, which is why the
  // using-declaration at the end of the class brings that one back in.
  static std::string Frame(engine::SceneObject& day) { return day.GetComponent<engine::Image>()->Sprite(); }
  static bool Pulsing(engine::SceneObject& day, const char* reward = "Reward0") {
    return day.Find(reward)->GetComponent<engine::Animator>()->Enabled();
  }
  static bool Active(engine::SceneObject& day, const char* child) { return day.Find(child)->ActiveSelf(); }
  static bool BadgeShows() { return testing_support::Find("Canvas/Badge/Claim").ActiveSelf(); }
  using MetaTest::Frame;
};

TEST_F(DailyLoginTest, EachDayShowsWhetherItIsClaimableToComeOrAHiddenChest) {
  // One login makes day 1 claimable and leaves day 2 to come, so one popup shows both states.
  LoginDays(1);
  engine::SceneObject& popup = Open();
  engine::SceneObject& today = Day(popup, 1);
  EXPECT_EQ(Frame(today), "button_yellow");
  EXPECT_TRUE(Active(today, "Claim"));
  EXPECT_TRUE(Pulsing(today));
  EXPECT_EQ(today.Find("Reward0/Qty")->GetComponent<engine::Text>()->GetText(), "x50");
  EXPECT_EQ(today.Find("Reward0/Icon")->GetComponent<engine::Image>()->Sprite(), "icon_coin");

  engine::SceneObject& tomorrow = Day(popup, 2);
  EXPECT_EQ(Frame(tomorrow), "panel_box");
  EXPECT_FALSE(Active(tomorrow, "Claim"));
  EXPECT_FALSE(Pulsing(tomorrow));
  EXPECT_TRUE(Active(tomorrow, "Reward0")) << "a day to come shows its reward unless it hides it";
  EXPECT_FALSE(Active(tomorrow, "Chest"));
  EXPECT_EQ(tomorrow.Find("Reward0/Qty")->GetComponent<engine::Text>()->GetText(), "x2");

  // Day 7 hides its rewards: the chest stands in for both reward nodes until the day can be
  // claimed.
  engine::SceneObject& last = Day(popup, 7);
  EXPECT_TRUE(Active(last, "Chest"));
  EXPECT_FALSE(Active(last, "Reward0"));
  EXPECT_FALSE(Active(last, "Reward1"));
}

// The quest's own test says yes for a claimed day too: the slot asks both.
TEST_F(DailyLoginTest, AClaimedDayShowsClaimedThoughItsQuestIsStillComplete) {
  LoginDays(1);
  std::shared_ptr<orvix::Quest> day1 = UserQuest::Ins()->Find(kDay1);
  // The claim is made on the quest directly and before the popup opens, so the slot has to draw
  // the claimed state from the quest alone.
  UserQuest::DoClaim(day1, 1);
  ASSERT_TRUE(day1->CanClaim() && day1->Claimed());
  engine::SceneObject& claimed = Day(Open(), 1);
  EXPECT_EQ(Frame(claimed), "button_green");
  EXPECT_FALSE(Pulsing(claimed));
  EXPECT_TRUE(Active(claimed, "Done"));
  EXPECT_FALSE(Active(claimed, "Claim"));
  EXPECT_FALSE(BadgeShows());
}

TEST_F(DailyLoginTest, ClaimingADayClosesThePopupPaysAndTheBadgeWaitsWhenNoDayIsLeft) {
  LoginDays(1);
  // The badge gets a frame to take in the login before it is read.
  Frame();
  EXPECT_TRUE(BadgeShows()) << "the badge hears the day that became claimable";
  engine::SceneObject& popup = Open();
  // The balance is read before the click, because the payment is expected by the time Click
  // returns, with no frame in between. The 50 is the same amount that the slot shows as "x50".
  const double coins = orvix::UserCurrency::Get(1001)->Value();
  Day(popup, 1).Find("Claim")->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(orvix::UserCurrency::Get(1001)->Value(), coins + 50);
  EXPECT_TRUE(UserQuest::Ins()->Find(kDay1)->Claimed());
  Seconds(0.3f);
  EXPECT_TRUE(engine::Popups::Visible().empty()) << "every popup closed so that the coins fly home";
  EXPECT_FALSE(BadgeShows());
  EXPECT_TRUE(testing_support::Find("Canvas/Badge/Time").ActiveSelf());

  // No frame runs between this login and the check, so the badge has to switch back on within the
  // action itself.
  LoginDays(1);
  EXPECT_TRUE(BadgeShows()) << "the next day waits";
}

// Two days: one hint, then five coins.
class DailyLoginOwnWeekTest : public DailyLoginTest {
 protected:
  void WriteQuests() override {
    WriteContent("GameAssets/QuestAsset.json",
                 R"({"groups": [{"id": 4003, "name": "Login", "refreshConfig": {"type": "OnCompleted"}}],
      "datas": [{"id": 4111, "name": "D1", "groupId": 4003, "require": {"action": {"id": 2004625552}, "count": 1},
        "reward": {"id": 4211, "name": "D1", "currencies": [{"contentId": 1004, "amount": {"min": 1, "max": 1}}]}},
       {"id": 4112, "name": "D2", "groupId": 4003, "require": {"action": {"id": 2004625552}, "count": 2},
        "reward": {"id": 4212, "name": "D2", "currencies": [{"contentId": 1001, "amount": {"min": 5, "max": 5}}]}}]})");
  }
};

TEST_F(DailyLoginOwnWeekTest, OneOfAKindShowsItsNameAndMoreTheirCount) {
  LoginDays(1);
  engine::SceneObject& popup = Open();
  // D1 pays exactly 1 of its currency, so the name stands where a count would; D2 pays 5 and shows
  // "x5".
  EXPECT_EQ(Day(popup, 1).Find("Reward0/Qty")->GetComponent<engine::Text>()->GetText(), "Hint");
  EXPECT_EQ(Day(popup, 2).Find("Reward0/Qty")->GetComponent<engine::Text>()->GetText(), "x5");
  EXPECT_EQ(Frame(Day(popup, 3)), "panel_box") << "a day without a quest is left as it is";
}

}  // namespace
}  // namespace game

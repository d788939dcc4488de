/*
 * Plays the lucky box through a day: one free pick, one more after an ad, the reveal of the rest,
 * and the reset when a new day starts. The boxes of the day belong to UserGatcha, while the list
 * of granted box ids and its end time sit in UserSaveData, so both outlive a popup and a reopened
 * one must rebuild its view from them. The popup tests click real buttons and run frames for the
 * animations; the last two tests leave the popup out and check the saved list and home's marker.
 */
#include "game/meta/lucky/lucky_box_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/audio_test_clips.h"
#include "engine/audio/sound_database.h"
#include "engine/canvas/rect_transform.h"
#include "engine/locale/localization.h"
#include "engine/runtime/services.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/player/core/core_handler.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/gatcha/user_gatcha.h"
#include "game/meta/lucky/check_lucky_box.h"
#include "game/screens/home/ui_lucky_box_button.h"
#include "game/state/state_fixture.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

// The currency id that all three boxes in the asset below pay.
constexpr int kCoin = 1001;

// Three boxes of 10, 20 and 40 coins; the last is the big reward.
constexpr const char* kAsset = R"({"luckyBoxDuration": 1, "luckyBoxes": [{"id": 6721, "name": "Three", "boxes": [
  {"id": 6731, "reward": {"currencies": [{"contentId": 1001, "amount": {"min": 10, "max": 10}}]}},
  {"id": 6732, "reward": {"currencies": [{"contentId": 1001, "amount": {"min": 20, "max": 20}}]}},
  {"id": 6733, "isBigReward": true, "reward": {"currencies": [{"contentId": 1001, "amount": {"min": 40, "max": 40}}]}}]}]})";

class LuckyBoxPopupTest : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    WriteContent("GameAssets/GatchaAsset.json", kAsset);
    engine::Localization::Get().Load();
    engine::SoundDatabase sfx;
    for (const char* name : {"popup_open", "tap_object", "button"})
      sfx.Add(name, {.clips = {audio_test::MakeClip(0.1)}});
    engine::Audio().AddDatabase("Sfx", std::move(sfx));
    WriteContent("scenes/lucky_ui.json", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [750, 1334]},
        {"type": "PopupRegistry", "popups": [{"name": "LuckyBox", "template": "lucky/lucky_box"}]}]}]})");
    ASSERT_TRUE(engine::scene::LoadScene("lucky_ui"));
    Frame();
    // The new-day login brings the day's boxes, so the asset has to be written before it.
    orvix::UserGatcha::Ins()->UpdateNewDayLogin();
    // Starting from zero lets a test compare the balance directly with the sum of the granted
    // boxes.
    orvix::UserCurrency::Get(kCoin)->SetValue(0);
  }
  LuckyBoxPopup& Open() {
    LuckyBoxPopup* popup = LuckyBoxPopup::Show();
    Seconds(1);
    return *popup;
  }
  // Adding 0.5 before the cut rounds to the nearest frame, so 1.2 seconds gives 72 frames even if
  // the float product falls just below 72.
  void Seconds(float seconds) { Frame(static_cast<int>(seconds * 60 + 0.5f)); }
  static std::vector<UILuckyBoxExt*> Boxes(LuckyBoxPopup& popup) { return popup.customLuckyBoxController->Boxes(); }
  // An object that is still scaling up doesn't count as shown: its x scale must be above 0.99.
  // Null gives false.
  static bool Shown(const engine::SceneObject* object) {
    return object && object->ActiveInHierarchy() && object->LocalScale().x > 0.99f;
  }
  static bool Shown(const engine::Component* component) { return component && Shown(&component->Owner()); }
  static double Coins() { return orvix::UserCurrency::Get(kCoin)->Value(); }
  // A list that was never saved reads the same as an empty one.
  static std::vector<int> Granted() { return UserSaveData::Ins()->luckyBoxRewardedLs.value_or(std::vector<int>{}); }
  static int Glowing(LuckyBoxPopup& popup) {
    auto boxes = Boxes(popup);
    return static_cast<int>(
        std::ranges::count_if(boxes, [](UILuckyBoxExt* box) { return box->effectNode->ActiveSelf(); }));
  }
  static bool AnyTappable(LuckyBoxPopup& popup) {
    auto boxes = Boxes(popup);
    return std::ranges::any_of(boxes, [](UILuckyBoxExt* box) { return box->openButton->interactable; });
  }
};

TEST_F(LuckyBoxPopupTest, TheFreePickGrantsOneBoxAndNoMoreRevealsTheRestUngranted) {
  LuckyBoxPopup& popup = Open();
  ASSERT_EQ(Boxes(popup).size(), 3u);
  EXPECT_TRUE(Shown(popup.txtInfo.Get()));
  EXPECT_FALSE(Shown(popup.completeGroup.Get()));
  EXPECT_FALSE(popup.timeNode->ActiveSelf());
  EXPECT_TRUE(Shown(popup.backButton.Get()));

  Boxes(popup)[1]->openButton->Click();
  Seconds(2);
  ASSERT_EQ(Granted().size(), 1u);
  // The tapped position doesn't fix the reward, so the granted id is compared with the box that
  // the slot holds after the tap. For the same reason the coins are only known to be above zero
  // here.
  EXPECT_EQ(Granted()[0], Boxes(popup)[1]->LuckyBox()->Id());
  const double paid = Coins();
  EXPECT_GT(paid, 0);
  EXPECT_FALSE(AnyTappable(popup));
  // Without an ad network the video button keeps itself out of sight; no more is always there.
  EXPECT_TRUE(Shown(popup.completeGroup.Get()) && Shown(popup.noMoreButton.Get()));
  EXPECT_FALSE(popup.backButton->Owner().ActiveSelf());
  EXPECT_FALSE(popup.txtInfo->ActiveSelf());
  EXPECT_EQ(Glowing(popup), 1);

  popup.noMoreButton->Click();
  // The wait of 3.4 seconds, 204 frames, covers the reveal of the remaining boxes and the closing
  // of the popup.
  Seconds(0.5f + 0.3f + 2 + 0.6f);
  EXPECT_TRUE(std::ranges::all_of(orvix::UserGatcha::Ins()->GetLuckyBoxes()->Boxes(),
                                  [](const auto& box) { return box->Opened(); }));
  // The other two boxes are now open as well, yet neither the balance nor the granted list may
  // grow.
  EXPECT_EQ(Coins(), paid);
  EXPECT_EQ(Granted().size(), 1u);
  EXPECT_EQ(LuckyBoxPopup::Ins(), nullptr);

  // Everything is open for today: the time to the next boxes shows instead of the hint.
  LuckyBoxPopup& again = Open();
  EXPECT_TRUE(again.timeNode->ActiveSelf());
  EXPECT_FALSE(again.txtInfo->ActiveSelf());
  // The popup is a new one and all three boxes are open, but only the granted box glows.
  EXPECT_EQ(Glowing(again), 1);
}

TEST_F(LuckyBoxPopupTest, AfterTheFreePickAReopenedPopupOffersTheAdAndTheAdGivesOneMorePick) {
  LuckyBoxPopup& first = Open();
  Boxes(first)[0]->openButton->Click();
  Seconds(2);
  // Closing without a tap on no more leaves two boxes unopened, the state in which the ad is
  // offered again.
  first.Hide();
  Seconds(1);

  LuckyBoxPopup& popup = Open();
  EXPECT_TRUE(popup.completeGroup->ActiveSelf() && popup.noMoreButton->Owner().ActiveSelf());
  EXPECT_FALSE(AnyTappable(popup));

  // The reward callback is called directly, since no ad network runs in the test.
  popup.OnAdsRewarded();
  Seconds(1.2f);
  EXPECT_TRUE(AnyTappable(popup));
  EXPECT_TRUE(Shown(popup.txtInfo.Get()));
  Boxes(popup)[2]->openButton->Click();
  // No frame has run since the click, so the buttons must lock within the click itself; otherwise
  // a quick second tap could take another box.
  EXPECT_FALSE(AnyTappable(popup));
  Seconds(1 + 0.3f + 2 + 0.6f);
  EXPECT_EQ(Granted().size(), 2u);
  // The expected sum is built from the ids that were granted: 6731 and 6733, for instance, must
  // have paid 10 + 40 = 50.
  int paid = 0;
  for (int id : Granted()) paid += id == 6731 ? 10 : id == 6732 ? 20 : 40;
  EXPECT_EQ(Coins(), paid);
  EXPECT_EQ(LuckyBoxPopup::Ins(), nullptr);
}

TEST_F(LuckyBoxPopupTest, TheGrantedListIsForgottenOnceItsDayRunsOut) {
  // A list without an end time counts as run out, so the check must clear it and set a new end.
  UserSaveData::Ins()->luckyBoxRewardedLs = std::vector<int>{6731};
  UserSaveData::Ins()->luckyBoxTime = nullptr;
  auto& checking = engine::World::Get().CreateObject("Checking");
  checking.AddComponent<CheckLuckyBox>();
  Frame();
  EXPECT_TRUE(Granted().empty());
  ASSERT_TRUE(UserSaveData::Ins()->luckyBoxTime);
  EXPECT_GT(UserSaveData::Ins()->luckyBoxTime->DiffSeconds(), 3600);

  // The same day: what was granted stays, at a start and at a login.
  UserSaveData::Ins()->luckyBoxRewardedLs = std::vector<int>{6732};
  // A second checker stands for another start of the game; the end time stored by the first one
  // must keep it from clearing the list.
  engine::World::Get().CreateObject("Again").AddComponent<CheckLuckyBox>();
  Frame();
  orvix::CoreHandler::OnLoginEvent().Raise(false);
  EXPECT_EQ(Granted(), std::vector<int>{6732});

  // Midnight passes while the game runs: the new day's login forgets them.
  SetClock(engine::DateTime::FromCivil(2026, 3, 3, 0, 0, 1));
  // The clock was moved one second past midnight first, so the stored end time has passed when
  // this login arrives.
  orvix::CoreHandler::OnLoginEvent().Raise(true);
  EXPECT_TRUE(Granted().empty());
  EXPECT_GT(UserSaveData::Ins()->luckyBoxTime->DiffSeconds(), 3600);
}

// Home's marker follows the day's boxes: off once all are open, back when midnight brings new ones while home shows.
TEST_F(LuckyBoxPopupTest, HomesMarkerComesBackWithTheNewDaysBoxes) {
  engine::SceneObject& home = engine::World::Get().CreateObject("Lucky");
  home.AddComponent<engine::RectTransform>();
  engine::SceneObject& mark = home.AddChild("Claim");
  // The marker is handed over in the setup callback, as no scene file links it to the button here.
  home.AddComponent<UILuckyBoxButton>(
      [&mark](UILuckyBoxButton& button) { button.canClaimNode = engine::Handle<engine::SceneObject>(mark); });
  Frame();
  EXPECT_TRUE(mark.ActiveSelf());

  std::shared_ptr<orvix::UserGatcha> gatcha = orvix::UserGatcha::Ins();
  std::shared_ptr<orvix::LuckyBoxes> set = gatcha->GetLuckyBoxes();
  ASSERT_TRUE(set);
  for (const auto& box : set->Boxes()) set->SetBoxOpened(box, set->OpenRandomBox());
  // The boxes were opened on the set directly, so the test sends the update key to the button
  // itself.
  gatcha->Notify({UILuckyBoxButton::kUpdateDailyClaimStatus});
  EXPECT_FALSE(mark.ActiveSelf());

  SetClock(engine::DateTime::FromCivil(2026, 3, 3, 0, 0, 1));
  // No key is sent and no frame runs this time: the new-day login must reach the button by its own
  // notice.
  gatcha->UpdateNewDayLogin();
  EXPECT_TRUE(mark.ActiveSelf()) << "the new day's boxes wait";
}

}  // namespace
}  // namespace game

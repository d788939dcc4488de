/*
 * Drives the pause, failed and end popups of a level. A test sets the player's data and the lose
 * flow, shows a popup, lets time run and then reads which buttons are offered, what was spent and
 * which popups are left. Opening and closing take time, so Settle stands between the steps, and
 * tests that check the hold or a continue enter a ready level first. The choice of buttons depends
 * on the lose flow, the progress level and the count of continues, which are therefore set before
 * Show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/pointer_event.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/surfaces/popup.h"
#include "engine/surfaces/popup_registry.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/config/game_config.h"
#include "game/level/hud/level_ui_test.h"
#include "game/level/hud/ui_level_fail.h"
#include "game/level/hud/ui_lose_fortune.h"
#include "game/meta/shops/shop_coin_popup.h"
#include "game/screens/popups/level_end_popup.h"
#include "game/screens/popups/level_failed_popup.h"
#include "game/screens/popups/level_popup_steps.h"
#include "game/screens/popups/pause_popup.h"
#include "game/screens/popups/ui_press_relay.h"
#include "game/state/currency_facade.h"
#include "game/state/user_property.h"

namespace game {
namespace {

// A null object counts as not shown. ActiveSelf is the object's own flag, so a hidden parent does
// not change the answer.
bool Shown(const engine::SceneObject* object) { return object && object->ActiveSelf(); }
template <typename T>
bool Shown(const engine::Handle<T>& handle) {
  return Shown(ObjectOf(handle));
}
// Popped in to full size; the ad widget then keeps itself hidden while no rewarded ad can show, as in a test.
template <typename T>
bool Offered(const engine::Handle<T>& handle) {
  engine::SceneObject* object = ObjectOf(handle);
  // Buttons come in by growing, so one that waits at scale 0 is not yet offered even if its object
  // is active. The margin below 1 allows for a scale that ends a hair short. An empty handle gives
  // false.
  return object && object->LocalScale().x > 0.99f;
}

template <typename T>
float ScaleOf(const engine::Handle<T>& handle) {
  engine::SceneObject* object = ObjectOf(handle);
  // A missing object gives -1, which cannot be taken for 0, the scale of a button that is there
  // and waiting.
  return object ? object->LocalScale().x : -1.f;
}

float PanelHeight(const orvix::BasePopup& popup) {
  return popup.Owner().Find("Panel")->GetComponent<engine::RectTransform>()->Size().y;
}

// The walk starts at the object itself, so an object lies within itself. A null object, as when a
// tap reaches nothing, gives false.
bool Within(const engine::SceneObject* object, const engine::SceneObject& ancestor) {
  for (; object; object = object->Parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

class LevelPopupsTest : public testing_support::LevelUiTest {
 protected:
  void SetUp() override {
    LevelUiTest::SetUp();
    UserProperty::SetLevel(12);
    UserProperty::SetProgressLevel(11);  // past the new-player levels
    // No continue has been used and, with the next line, the player has no ads. A test about the
    // ad slot sets the VIP value back to 0 first.
    UserProperty::SetUserContLose(0);
    UserProperty::SetVip(1);
  }
  // Long enough for any popup to finish opening or closing.
  void Settle() { Seconds(0.5f); }
  // This tells the popup's state, not what the eye sees: the failed popup still counts as visible
  // while another panel has its alpha at 0. Null gives false.
  static bool Visible(const orvix::BasePopup* popup) {
    return popup && popup->Owner().GetComponent<engine::Popup>()->IsVisible();
  }
  // What a tap at the middle of the object would reach.
  static engine::SceneObject* HitAt(const engine::SceneObject& object) {
    glm::vec2 middle = object.GetComponent<engine::RectTransform>()->WorldRect().Center();
    // The hit may be a child of the object, such as its label, so callers compare it through
    // Within and not by pointer.
    return engine::CanvasSystem::Get().Input().HitTest(middle);
  }
  // Hidden instances are found too, so an empty list means that the popup is gone and not just out
  // of sight.
  template <typename T>
  static std::vector<T*> All() {
    return engine::World::Get().FindComponents<T>(true);
  }
};

TEST_F(LevelPopupsTest, TheAdSlotComesAMomentAfterOpeningInRealTimeAndNeverOnceClosingHasBegun) {
  UserProperty::SetVip(0);
  // With the scale at 0 a delay counted in game time would never run out, so the slot's coming
  // proves that it counts real time.
  engine::time::SetScale(0);
  PausePopup* popup = PausePopup::Show();
  Settle();  // open; the slot is due 1.5 s after that
  engine::SceneObject* slot = popup->adsNode.Get();
  Seconds(1);
  // 1.5 s have passed since Show, but the delay began only when the popup was open. The next 0.6 s
  // bring the total to 2.1 s, enough for the opening and the 1.5 s after it.
  EXPECT_FALSE(Shown(slot));
  Seconds(0.6f);
  EXPECT_TRUE(Shown(slot));
  popup->Hide();
  Settle();

  // Closing as soon as it has opened: the slot, due 0.05 s later, must stay away while the popup closes.
  popup = PausePopup::Show();
  popup->delayWhenShowAds = 0.05f;
  bool closing = false;
  // Hiding from inside the event is the earliest close an open popup can have. The flag ends the
  // loop below in that very frame, so the frames counted after it start from the close.
  popup->PopupHandle().onShowFinish.Add([popup, &closing] {
    popup->Hide();
    closing = true;
  });
  engine::Handle<engine::SceneObject> closingSlot = popup->adsNode;
  for (int frame = 0; frame < 60 && !closing; ++frame) Frame();
  ASSERT_TRUE(closing);
  Frame(4);  // the slot was due after 3 frames; the close lasts 9
  // The slot must still exist here; if the popup were already gone, the check for an inactive slot
  // would say nothing about the time of closing.
  ASSERT_TRUE(closingSlot);
  EXPECT_FALSE(closingSlot->ActiveSelf());
  engine::time::SetScale(1);
}

TEST_F(LevelPopupsTest, APlayerWithoutAdsNeverSeesTheSlot) {
  PausePopup* popup = PausePopup::Show();
  engine::SceneObject* slot = popup->adsNode.Get();
  // Twice the slot's usual delay of 1.5 s, with the VIP value left at 1 by SetUp.
  Seconds(3);
  EXPECT_FALSE(Shown(slot));
}

TEST_F(LevelPopupsTest, TwoPausesBeforeThePopupShowsQueueOnePopup) {
  PausePopup* first = PausePopup::Show();
  // No frame has run since the first call, so the popup is still waiting to show. The second call
  // has to return that same popup instead of queueing another.
  EXPECT_EQ(PausePopup::Show(), first);
  Settle();
  EXPECT_EQ(All<PausePopup>().size(), 1u);
  first->Hide();
  Seconds(1);
  // The instance is destroyed after its close, so first must not be used beyond this point.
  ASSERT_TRUE(All<PausePopup>().empty());
  ASSERT_NE(PausePopup::Show(), nullptr) << "a later pause shows the popup again";
  Settle();
  EXPECT_EQ(All<PausePopup>().size(), 1u);
}

TEST_F(LevelPopupsTest, ThePausePopupHoldsTheLevelWhileItShows) {
  EnterReadyLevel(60);
  // The flag is set by hand so that the popup has something to drop: it falls while the popup
  // shows and comes back once it has closed.
  Level().inGame = true;
  PausePopup* popup = PausePopup::Show();
  Settle();
  EXPECT_FALSE(Level().inGame);
  popup->Hide();
  Settle();
  EXPECT_TRUE(Level().inGame);
}

TEST_F(LevelPopupsTest, TheFailedPopupHoldsTheLevelOnceItShows) {
  EnterReadyLevel(60);
  Level().inGame = true;
  LevelFailedPopup::Show(LevelLoseType::TimeUp);
  Settle();
  EXPECT_FALSE(Level().inGame);
}

// One row gives the player's state and what the popup should then offer. The flow goes into the
// shared game config and contLose into the player's count of continues.
struct SequenceCase {
  const char* name;
  int progressLevel;
  int economicFlow;
  int contLose;
  // Shown once the whole sequence has run.
  bool free, ads, coin, nextContinue, giveUp;
};

TEST_F(LevelPopupsTest, TheFailedPopupOffersItsContinuesByThePlayersFlow) {
  // The same count means different things in the two flows. With flow 1 and a count of 1 the ad
  // continue stays and no coin button comes; with flow 0 a count of 1 takes the ad away and adds
  // the wait for the next one. At progress level 2 only the free continue is offered, without a
  // way to give up.
  const SequenceCase cases[] = {
      {"new player", 2, 0, 0, true, false, false, false, false},
      {"ad flow", 11, 1, 1, false, true, false, false, true},
      {"coin flow", 11, 0, 0, false, true, true, false, true},
      {"ad continue used", 11, 0, 1, false, false, true, true, true},
  };
  std::vector<float> heights;
  for (const SequenceCase& sequence : cases) {
    SCOPED_TRACE(sequence.name);
    UserProperty::SetProgressLevel(sequence.progressLevel);
    UserProperty::SetUserContLose(sequence.contLose);
    GameConfig::Ins()->gameLoseFlow = sequence.economicFlow;
    LevelFailedPopup* popup = LevelFailedPopup::Show(LevelLoseType::OutBox);
    Frame();
    heights.push_back(PanelHeight(*popup));
    // Long enough for the last step as well: giving up comes 2.5 s after the continues are in.
    Seconds(5);
    EXPECT_EQ(Offered(popup->continueFreeButton), sequence.free);
    EXPECT_EQ(Offered(popup->continueAdsButton), sequence.ads);
    EXPECT_EQ(Offered(popup->continueCoinButton), sequence.coin);
    EXPECT_EQ(Offered(popup->nextContinueTimeGroup), sequence.nextContinue);
    EXPECT_EQ(Offered(popup->giveupButton), sequence.giveUp);
    EXPECT_EQ(PanelHeight(*popup), heights.back()) << "the panel is sized for its whole set from the first frame";
    // Each popup has to be gone before the next case, so that the next Show builds a new one from
    // the new settings.
    popup->Hide();
    Settle();
  }
  // The ad button keeps itself hidden here: one button, then two, then three with the wait for the next free one.
  EXPECT_LT(heights[0], heights[2]);
  EXPECT_LT(heights[2], heights[3]);
}

TEST_F(LevelPopupsTest, GivingUpComesTwoAndAHalfSecondsAfterTheLastContinue) {
  LevelFailedPopup* popup = LevelFailedPopup::Show(LevelLoseType::TimeUp);
  Settle();  // shows at once; the ad and coin buttons pop in over 0.4 s
  Seconds(2.2f);
  // 2.7 s after Show. The continues are in at 0.4 s and giving up is due 2.5 s later, at 2.9 s, so
  // the scale is still 0 here and has begun to grow at 3.1 s.
  EXPECT_EQ(ScaleOf(popup->giveupButton), 0) << "it waits in its place";
  Seconds(0.4f);
  EXPECT_GT(ScaleOf(popup->giveupButton), 0);
  EXPECT_EQ(popup->loseText->GetText(), "Time's Up!");
}

TEST_F(LevelPopupsTest, ACoinContinueWithExactlyThePriceSpendsItAndGoesOn) {
  EnterReadyLevel(60);
  // Exactly the price, so the balance ends at 0; a check that asked for more than the price would
  // refuse.
  Coin::SetValue(100);
  LevelFailedPopup* popup = LevelFailedPopup::Show(LevelLoseType::TimeUp);
  Settle();
  popup->ContinueCoinBtnClick();
  EXPECT_EQ(Coin::Value(), 0);
  // The coins and the flag are read before any time passes: the click itself pays and continues,
  // and only the closing takes longer.
  EXPECT_TRUE(Level().continueFromLose);
  Settle();
  EXPECT_TRUE(All<LevelFailedPopup>().empty());
}

TEST_F(LevelPopupsTest, ACoinContinueShortOfThePriceKeepsThePopupAndTheCoins) {
  // One coin short of 100: nothing may be taken, not even the part the player has.
  Coin::SetValue(99);
  LevelFailedPopup* popup = LevelFailedPopup::Show(LevelLoseType::OutBox);
  Settle();
  popup->ContinueCoinBtnClick();
  Settle();
  EXPECT_EQ(Coin::Value(), 99);
  EXPECT_TRUE(Visible(popup));
  EXPECT_EQ(popup->loseText->GetText(), "Out Of Box!");
  ASSERT_NE(ShopCoinPopup::ins(), nullptr) << "the coin shop opens over it, for the level";
  // From this popup the shop opens as the level's own; from the fail panel, in a later test, it
  // does not.
  EXPECT_TRUE(ShopCoinPopup::ins()->IsShopIngame());
}

TEST_F(LevelPopupsTest, HoldingTheBackdropFadesThePopupAndLettingGoBringsItBack) {
  LevelFailedPopup* popup = LevelFailedPopup::Show(LevelLoseType::TimeUp);
  Settle();
  auto* relay = popup->overlayButton->Owner().GetComponent<UIPressRelay>();
  auto* group = popup->Owner().GetComponent<engine::CanvasGroup>();
  engine::PointerEvent touch;
  // The press goes straight to the relay on the overlay, so no hit test takes part and an empty
  // event is enough.
  relay->OnPress(touch);
  Seconds(0.5f);
  // The fade moves in frame steps, so its value is compared with some slack. After the release the
  // group has to be back at exactly 1.
  EXPECT_NEAR(group->alpha, 0.5f, 0.03f);
  relay->OnRelease(touch);
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(LevelPopupsTest, GivingUpWithAStreakWarnsFirstAndItsBackLeadsToThePlainFail) {
  // The streak is what sends giving up through the warning; the next test does the same with 0 and
  // lands on the plain fail at once.
  UserProperty::SetCurFortuneStreak(2);
  LevelFailedPopup* failed = LevelFailedPopup::Show(LevelLoseType::OutBox);
  Settle();
  failed->GiveupBtnClick();
  Settle();
  std::vector<LevelEndPopup*> ends = All<LevelEndPopup>();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]->levelEndType, LevelEndType::LoseFortune);
  EXPECT_TRUE(Shown(ends[0]->uiLoseFortune));
  EXPECT_TRUE(Visible(failed));  // stays open underneath
  EXPECT_EQ(failed->Owner().GetComponent<engine::CanvasGroup>()->alpha, 0) << "out of sight under the other panel";

  ends[0]->backButton->Click();
  Settle();
  // The list is fetched again because back closes the warning and opens another end popup, so the
  // old pointer is spent. The reason for the loss has to travel along: OutBox went in with the
  // failed popup and must come out here.
  ends = All<LevelEndPopup>();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]->levelEndType, LevelEndType::Fail);
  EXPECT_EQ(ends[0]->levelLoseType, LevelLoseType::OutBox);
  EXPECT_TRUE(Shown(ends[0]->uiLevelFail));
}

TEST_F(LevelPopupsTest, GivingUpWithoutAStreakGoesStraightToThePlainFail) {
  UserProperty::SetCurFortuneStreak(0);
  // Giving up is called right after Show, with no time for the popup to open, and still has to
  // lead on.
  LevelFailedPopup::Show(LevelLoseType::TimeUp)->GiveupBtnClick();
  Settle();
  std::vector<LevelEndPopup*> ends = All<LevelEndPopup>();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]->levelEndType, LevelEndType::Fail);
}

TEST_F(LevelPopupsTest, QuittingWithAStreakLeadsHomeThroughTheQuitPanelOrBackToTheLevel) {
  // No loss goes with this warning, as the player is leaving the level by choice. Here it has a
  // home button, which leads to the quit panel.
  LevelEndPopup* warning = LevelEndPopup::Show(LevelEndType::LoseFortune, LevelLoseType::None);
  Settle();
  EXPECT_TRUE(Shown(warning->homeButton));
  warning->homeButton->Click();
  Settle();
  std::vector<LevelEndPopup*> ends = All<LevelEndPopup>();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]->levelEndType, LevelEndType::Quit);

  ends[0]->backButton->Click();
  Settle();
  // Back on the quit panel puts nothing in its place, unlike back on the warning after a loss,
  // which leads to the fail panel.
  EXPECT_TRUE(All<LevelEndPopup>().empty());
}

TEST_F(LevelPopupsTest, AnAdContinueUsesUpTodaysAndEveryPopupCloses) {
  EnterReadyLevel(60);
  LevelFailedPopup::Show(LevelLoseType::OutBox);
  Settle();
  LevelEndPopup* end = LevelEndPopup::Show(LevelEndType::Fail, LevelLoseType::OutBox);
  Settle();
  // The handler is called directly, since the ad button keeps itself hidden while no rewarded ad
  // can show.
  end->OnContinueAdsClick();
  Settle();
  // The count goes from the 0 of SetUp to 1, the value at which flow 0 stops offering the ad
  // continue.
  EXPECT_EQ(UserProperty::userContLose().AsInt(), 1);
  EXPECT_TRUE(All<LevelFailedPopup>().empty());
  EXPECT_TRUE(All<LevelEndPopup>().empty());
}

// A VIP value and the panel size it should lead to: 0 takes the size with ads, 1 the one without.
struct ContainerCase {
  int vip;
  glm::vec2 size;
};

TEST_F(LevelPopupsTest, TheContainerIsSizedByTheAdsAndTakesNoTapsOnceClosingBegins) {
  WriteContent("templates/popups/sized.json", R"({"template": "ui/popup_frame", "components": [
    {"type": "Popup", "panel": "Panel"},
    {"type": "BasePopupExt", "containerRectt": "Panel", "adsSize": [600, 720], "noAdsSize": [600, 560]}]})");
  // Show finds a popup by its registered name, so the entry has to be there before the loop asks
  // for it.
  engine::World::Get().FindComponent<engine::PopupRegistry>()->popups.push_back({"Sized", "popups/sized"});
  const ContainerCase cases[] = {{0, {600, 720}}, {1, {600, 560}}};
  for (const ContainerCase& container : cases) {
    SCOPED_TRACE(container.vip);
    UserProperty::SetVip(container.vip);
    auto* popup = orvix::BasePopup::Show<BasePopupExt>("Sized", orvix::PopupShowMethod::QUEUE);
    ASSERT_NE(popup, nullptr);
    // No frame has run yet, so the size has to be set during Show and the player never sees the
    // panel change it.
    EXPECT_EQ(popup->containerRectt->SizeDelta(), container.size);
    Settle();
    engine::SceneObject& panel = popup->containerRectt->Owner();
    engine::SceneObject& close = *panel.Find("Close");
    EXPECT_TRUE(Within(HitAt(close), close));
    popup->Hide();
    Frame();
    // One frame into the close the panel is still on its way out, so a tap at the old place of the
    // close button would land on it if it still took taps.
    EXPECT_FALSE(Within(HitAt(close), panel)) << "a closing popup takes no taps";
    Settle();
  }
}

TEST_F(LevelPopupsTest, ThePriceTurnsRedWhileThePlayerCannotPayIt) {
  LevelFailedPopup* failed = LevelFailedPopup::Show(LevelLoseType::OutBox);
  // Both popups are open together, so one change of the balance has to reach two price labels.
  LevelEndPopup* end = LevelEndPopup::Show(LevelEndType::Fail, LevelLoseType::OutBox);
  Settle();
  const engine::Text* prices[] = {
      failed->continueCoinButton->Owner().Find("Price")->GetComponent<engine::Text>(),
      end->continueCoinButton->Owner().Find("Price")->GetComponent<engine::Text>(),
  };
  const engine::Color red{1, 0, 0, 1};
  const engine::Color white{1, 1, 1, 1};
  // 99 is one short, 100 is just enough and 40 is short again, so the colour has to go to white
  // and back. No frame runs after the change: the labels follow the balance at once.
  for (int coins : {99, 100, 40}) {
    Coin::SetValue(coins);
    for (const engine::Text* price : prices) {
      EXPECT_EQ(price->GetText(), "100");
      EXPECT_TRUE(price->color == (coins < 100 ? red : white)) << coins;
    }
  }
}

// The fail panel has neither the free continue nor the wait for the next one, so a row needs only
// the ad and coin flags.
struct EndFlowCase {
  const char* name;
  int economicFlow;
  int contLose;
  bool ads, coin;
};

TEST_F(LevelPopupsTest, TheFailPanelOffersItsContinuesByThePlayersFlow) {
  const EndFlowCase cases[] = {
      {"ad flow", 1, 1, true, false},
      {"coin flow", 0, 0, true, true},
      {"ad continue used", 0, 1, false, true},
  };
  for (const EndFlowCase& flow : cases) {
    SCOPED_TRACE(flow.name);
    GameConfig::Ins()->gameLoseFlow = flow.economicFlow;
    UserProperty::SetUserContLose(flow.contLose);
    LevelEndPopup* end = LevelEndPopup::Show(LevelEndType::Fail, LevelLoseType::TimeUp);
    // Two seconds cover the pop-in of the continues, so a button that is still small by now counts
    // as not offered.
    Seconds(2);
    EXPECT_EQ(Offered(end->continueAdsButton), flow.ads);
    EXPECT_EQ(Offered(end->continueCoinButton), flow.coin);
    // On a plain fail the way out is the back button; the home button belongs to the warning shown
    // on quitting.
    EXPECT_FALSE(Shown(end->homeButton));
    EXPECT_TRUE(Shown(end->backButton));
    end->Hide();
    Settle();
  }
}

TEST_F(LevelPopupsTest, TheFailPanelsCoinContinueClosesEveryPopupOnlyWhenPaid) {
  EnterReadyLevel(60);
  LevelFailedPopup::Show(LevelLoseType::TimeUp);
  Settle();
  LevelEndPopup* end = LevelEndPopup::Show(LevelEndType::Fail, LevelLoseType::TimeUp);
  Settle();
  Coin::SetValue(99);
  end->continueCoinButton->Click();
  Settle();
  EXPECT_EQ(Coin::Value(), 99);
  EXPECT_TRUE(Visible(end));
  ASSERT_NE(ShopCoinPopup::ins(), nullptr);
  EXPECT_FALSE(ShopCoinPopup::ins()->IsShopIngame());
  // The shop is put away first, so the paid try starts from the same two popups as the refused
  // one.
  ShopCoinPopup::Dismiss();
  Settle();

  Coin::SetValue(100);
  end->continueCoinButton->Click();
  Settle();
  EXPECT_EQ(Coin::Value(), 0);
  EXPECT_TRUE(Level().continueFromLose);
  EXPECT_TRUE(All<LevelFailedPopup>().empty());
  EXPECT_TRUE(All<LevelEndPopup>().empty());
}

TEST_F(LevelPopupsTest, RetryingFromTheFailPanelEndsTheStreakOnlyInTheNormalMode) {
  for (bool daily : {false, true}) {
    SCOPED_TRACE(daily);
    DailyPuzzleDefine::SetDPMode(daily);
    // Set again in each round, because the normal round ends with 0 and the daily one has to start
    // from 2 to show that it keeps it.
    UserProperty::SetCurFortuneStreak(2);
    LevelFailedPopup::Show(LevelLoseType::OutBox);
    Settle();
    LevelEndPopup* end = LevelEndPopup::Show(LevelEndType::Fail, LevelLoseType::OutBox);
    Settle();
    // On the fail panel back means retry. It closes the failed popup underneath as well, in both
    // modes.
    end->backButton->Click();
    Settle();
    EXPECT_EQ(UserProperty::curFortuneStreak().AsInt(), daily ? 2 : 0);
    EXPECT_TRUE(All<LevelFailedPopup>().empty());
    EXPECT_TRUE(All<LevelEndPopup>().empty());
  }
}

}  // namespace
}  // namespace game

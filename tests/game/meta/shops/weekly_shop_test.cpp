/*
 * Tests how a weekday becomes a set of packages on sale, and how the list, the offer popup, home's
 * offer button and the main screen's check use that set. Choosing a day stores its set in the save
 * data as the day's shop, so a test fixes the clock and chooses the group before it opens
 * anything. A purchase runs from a buy button through the purchase listeners to the thank-you
 * note, and the offer popup stays until that note is dismissed. The last test stands apart and
 * covers a note that gives way to a text.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/time.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/surfaces/ui_events.h"
#include "framework/ads/packages/ui_iap_package.h"
#include "framework/player/store/in_store_package.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/level/config/meta_records.h"
#include "game/meta/shops/check_offer.h"
#include "game/meta/shops/check_vip_iap.h"
#include "game/meta/shops/purchase_popup.h"
#include "game/meta/shops/set_weekly_shop.h"
#include "game/meta/shops/shop_in_week_handler.h"
#include "game/meta/shops/shops_fixture.h"
#include "game/meta/shops/special_offer_popup.h"
#include "game/screens/home/ui_special_offer_button.h"
#include "game/state/grow_time_handler.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

// Remote switches a test sets; every other read answers the caller's default.
class BoolProvider : public state_test::IntProvider {
 public:
  bool GetBool(const std::string& key, bool fallback) override {
    // The key's presence decides, not its value, so a switch stored as false still wins over a
    // default of true.
    auto found = bools.find(key);
    return found == bools.end() ? fallback : found->second;
  }
  std::map<std::string, bool> bools;
};

// Keeps the ids in the order given, which counts: the list shows the packages in that order and
// the offer popup takes the first. No ids give a set that exists but sells nothing, which is a
// different case from a null set.
std::shared_ptr<ShopConfig> MakeSet(std::string name, const std::vector<int>& packageIds) {
  auto set = std::make_shared<ShopConfig>();
  set->name = std::move(name);
  for (int id : packageIds) {
    auto element = std::make_shared<ShopElement>();
    element->packageId = orvix::IAPPackageId::From(id);
    set->shopElements.push_back(element);
  }
  return set;
}

// The shop fixture's packages in the sets of Thursday and of every day, a canvas with the special offer and the
// thank-you note, and the purchase listeners.
class WeeklyShopTest : public shops_test::ShopsTest {
 protected:
  void SetUp() override {
    ShopsTest::SetUp();
    // The names are lookup keys and must keep this exact spelling to be found. The other weekdays
    // have no set here, and 5102 stands first on Thursday, which makes it the package on offer.
    GameConfig::Ins()->shopConfigs = {MakeSet("thurday", {5102, 5101, 5104, 5106}), MakeSet("all", {5101})};
    // The list starts inactive, so a test can choose the day's set before the handler builds its
    // cards.
    WriteContent("scenes/weekly.json", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [750, 1334]},
        {"type": "PopupRegistry", "popups": [{"name": "Purchase", "template": "shops/purchase"},
                                             {"name": "SpecialOffer", "template": "shops/special_offer"}]}],
       "children": [{"name": "List", "active": false, "components": [{"type": "RectTransform"},
         {"type": "ShopInWeekHandler", "iapPackageTemplate": "shops/weekly_package"}]}]},
      {"name": "Purchases", "components": [{"type": "PurchaseHandler"}, {"type": "UIPurchase"}]}]})");
    ASSERT_TRUE(engine::scene::LoadScene("weekly"));
    Frame(3);
    // High enough for the offer to open; the main screen test shows that it stays shut at 1.
    UserProperty::SetProgressLevel(10);
  }

  // The clock comes first because the choice reads it. The zero is the offset from UTC, so local
  // and UTC day are the same here.
  static void ChooseOn(engine::DateTime utc) {
    engine::time::SetNow(utc, 0);
    SetWeeklyShop::SetTodayGroup();
  }
  // A null shop reads as "none", so tests can compare names without a null check.
  static std::string TodayName() {
    const std::shared_ptr<ShopConfig>& shop = UserSaveData::Ins()->todayShop;
    return shop ? shop->name : "none";
  }
  static ShopInWeekHandler& List() {
    return *engine::World::Get().FindObject("Canvas/List")->GetComponent<ShopInWeekHandler>();
  }
  // The package ids the list shows, in order.
  static std::vector<int> Shown() {
    std::vector<int> shown;
    for (const engine::Handle<orvix::UIIAPPackage>& widget : List().uIIAPPackages) {
      // The card of a taken package stays in the vector and is just inactive, so this result can
      // be shorter than the vector.
      if (widget && widget->Owner().ActiveSelf()) shown.push_back(widget->packageId.id);
    }
    return shown;
  }
  void OpenList() {
    // Activating the object sets the handler to work, and the frames after it let the cards
    // appear.
    engine::World::Get().FindObject("Canvas/List")->SetActive(true);
    Frame(3);
  }
  // The index counts hidden cards too, and at() throws when it is out of range.
  static orvix::UIIAPPackage& Card(int index) {
    return *List().uIIAPPackages.at(static_cast<std::size_t>(index)).Get();
  }
  // Takes the package through its buy button and closes the thank-you note that follows.
  void Take(orvix::UIIAPPackage& card) {
    card.purchaseButton->Click();
    Settle();
    PurchasePopup::Dismiss();
    Settle();
  }
};

TEST_F(WeeklyShopTest, TheDaysSetFollowsTheUtcWeekdayOrTheRemoteSwitch) {
  struct Case {
    engine::DateTime utc;
    bool showAll;
    const char* set;
  };
  // 1 January 2026 is a Thursday and three days later is a Sunday, which has no set of its own.
  // With the switch on, the set for all days is chosen on both, even though Thursday has one.
  const engine::DateTime thursday = engine::DateTime::FromCivil(2026, 1, 1, 12);
  for (const Case& c : {Case{thursday, false, "thurday"}, Case{thursday.AddDays(3), false, "none"},
                        Case{thursday.AddDays(3), true, "all"}, Case{thursday, true, "all"}}) {
    // A new provider for the case carries no switch over from the one before. It replaces the
    // provider for integers as well, so it is pointed at the fixture's values to keep them
    // readable.
    auto provider = std::make_unique<BoolProvider>();
    provider->ints = &remoteInts_;
    provider->bools[RemoteDefine::kShowAllIAP] = c.showAll;
    orvix::RemoteConfig::SetProvider(std::move(provider));
    ChooseOn(c.utc);
    EXPECT_EQ(TodayName(), c.set) << c.utc.Day() << " " << c.showAll;
  }
}

// Local time is a day ahead of UTC here: the set is still the UTC day's.
TEST_F(WeeklyShopTest, TheWeekdayIsTheUtcOne) {
  // 01:00 on Friday 2 January, three hours ahead of UTC, is 22:00 UTC on Thursday 1 January. A
  // choice by the local day would look for a Friday set and find none.
  engine::time::SetNow(engine::DateTime::FromCivil(2026, 1, 2, 1), 3 * 3600);
  SetWeeklyShop::SetTodayGroup();
  EXPECT_EQ(TodayName(), "thurday");
  // Day numbers run from 0 for Sunday to 6 for Saturday.
  EXPECT_STREQ(SetWeeklyShop::DayShopName(0), "sunday");
  EXPECT_STREQ(SetWeeklyShop::DayShopName(6), "saturday");
}

TEST_F(WeeklyShopTest, TheListLeavesOutTakenPackagesAndHidesOneAsItIsTaken) {
  ChooseOn(engine::DateTime::FromCivil(2026, 1, 1, 12));
  // p.coins is the product of package 5101, so the set of four shrinks to three and the rest keep
  // their order.
  UserSaveData::Ins()->specialIAPLimits = std::vector<std::string>{"p.coins"};
  OpenList();
  EXPECT_EQ(Shown(), (std::vector<int>{5102, 5104, 5106}));
  // Three cards, not four with one hidden: a package taken before the list opens gets no card.
  ASSERT_EQ(List().uIIAPPackages.size(), 3u);
  EXPECT_EQ(Card(0).GetInStorePackage()->DetailId(), 5102);

  Take(Card(0));
  EXPECT_EQ(Shown(), (std::vector<int>{5104, 5106}));
  // The new booking goes behind the earlier one and does not replace it.
  EXPECT_EQ(*UserSaveData::Ins()->specialIAPLimits, (std::vector<std::string>{"p.coins", "p.special"}));

  // Shown again, the list makes no new card and hides the one left over.
  engine::SceneObject& list = List().Owner();
  list.SetActive(false);
  list.SetActive(true);
  Frame(3);
  EXPECT_EQ(Shown(), (std::vector<int>{5104, 5106}));
  EXPECT_EQ(List().uIIAPPackages.size(), 3u);
}

TEST_F(WeeklyShopTest, WithoutADaysSetTheListShowsNothing) {
  // A Saturday, for which the fixture has no set.
  ChooseOn(engine::DateTime::FromCivil(2026, 1, 3, 12));
  ASSERT_EQ(TodayName(), "none");
  OpenList();
  EXPECT_TRUE(List().uIIAPPackages.empty());
}

TEST_F(WeeklyShopTest, AnAbsentOrEmptySetOpensNoOffer) {
  UserSaveData::Ins()->todayShop = nullptr;
  EXPECT_EQ(SpecialOfferPopup::Show(), nullptr);
  UserSaveData::Ins()->todayShop = MakeSet("thurday", {});
  EXPECT_EQ(SpecialOfferPopup::Show(), nullptr);
  // Show has already returned null for both sets; the frames would bring out a popup that was
  // created all the same.
  Settle();
  EXPECT_EQ(SpecialOfferPopup::ins(), nullptr);
}

TEST_F(WeeklyShopTest, TheOfferShowsTheFirstPackageAndClosesOnceItIsTaken) {
  ChooseOn(engine::DateTime::FromCivil(2026, 1, 1, 12));
  engine::Handle<SpecialOfferPopup> popup(SpecialOfferPopup::Show());
  ASSERT_TRUE(popup);
  EXPECT_EQ(SpecialOfferPopup::Show(), popup.Get()) << "one at a time";
  Settle();
  ASSERT_TRUE(popup->uiIapPackage->GetInStorePackage());
  EXPECT_EQ(popup->uiIapPackage->GetInStorePackage()->DetailId(), 5102);

  // The click completes the purchase, but closing the offer is tied to the end of the note, so the
  // handle stays valid through these frames.
  popup->uiIapPackage->purchaseButton->Click();
  Settle();
  EXPECT_TRUE(popup) << "it waits for the thank-you note";
  PurchasePopup::Dismiss();
  Settle();
  EXPECT_FALSE(popup);
  // Taking the special package starts the timer, and while it runs the offer is off sale.
  EXPECT_FALSE(UserSaveData::RunOut(UserSaveData::Ins()->showSpecialOfferTime));
}

// Taken while home shows, the offer must not stay one tap away.
TEST_F(WeeklyShopTest, HomesOfferButtonGoesAsSoonAsTheOfferIsTaken) {
  ChooseOn(engine::DateTime::FromCivil(2026, 1, 1, 12));
  // Built by hand because the weekly scene has no home screen. The image and the button go on
  // before the offer component, which works with a button on the same object.
  engine::SceneObject& face = engine::World::Get().CreateObject("Offer");
  face.SetParent(engine::World::Get().FindObject("Canvas"));
  face.AddComponent<engine::RectTransform>();
  face.AddComponent<engine::Image>();
  face.AddComponent<engine::Button>();
  UISpecialOfferButton& button = face.AddComponent<UISpecialOfferButton>();
  Frame();
  ASSERT_TRUE(face.ActiveSelf());

  // Raises the button's own event, so the link from the button to the offer component is tested as
  // well.
  button.button->onClick.Raise();
  engine::Handle<SpecialOfferPopup> popup(SpecialOfferPopup::ins());
  ASSERT_TRUE(popup);
  Settle();
  popup->uiIapPackage->purchaseButton->Click();
  Settle();
  PurchasePopup::Dismiss();
  Settle();
  EXPECT_FALSE(popup);
  EXPECT_FALSE(face.ActiveSelf()) << "hidden at once, not when home is next shown";

  // Called directly because the object is hidden by now: the handler must check the sale itself
  // and not rely on the button being out of reach.
  button.OnClick();
  Settle();
  EXPECT_EQ(SpecialOfferPopup::ins(), nullptr) << "an offer off sale does not open";
}

TEST_F(WeeklyShopTest, TheMainScreenOpensTheOfferOnlyWhileItIsOnSale) {
  ChooseOn(engine::DateTime::FromCivil(2026, 1, 1, 12));
  // Added after the day's set is chosen; it answers the GoToMain event sent in the loop.
  engine::World::Get().CreateObject("Checks").AddComponent<CheckOffer>();
  struct Case {
    int progress;
    bool running;
    bool opens;
  };
  // The last two cases break one condition each: progress 1 with no timer, then progress 10 with a
  // timer of one day. The running case has to come last, because its timer stays in the save data
  // and would keep the offer shut for a case after it.
  for (const Case& c : {Case{10, false, true}, Case{1, false, false}, Case{10, true, false}}) {
    UserProperty::SetProgressLevel(c.progress);
    UserSaveData& record = *UserSaveData::Ins();
    if (c.running) GrowTimeHandler::UpdateTimeByDay(*record.showSpecialOfferTime, KeyTimeDefine::kShowSpecialOffer, 1);
    engine::UIEvents::Send("GoToMain");
    Settle();
    EXPECT_EQ(SpecialOfferPopup::ins() != nullptr, c.opens) << c.progress << " " << c.running;
    // Closed here so that the next case does not find it still open.
    if (SpecialOfferPopup* open = SpecialOfferPopup::ins()) open->Hide();
    Settle();
  }
}

// The note steps aside while the text shows, and otherwise shows only when the text has something to say.
TEST_F(WeeklyShopTest, TheVipNoteFollowsItsText) {
  struct Case {
    bool textShown;
    const char* text;
    bool noteShown;
  };
  for (const Case& c : {Case{true, "x2", false}, Case{false, "x2", true}, Case{false, "", false}}) {
    engine::SceneObject& note = engine::World::Get().CreateObject("Note");
    engine::SceneObject& label = engine::World::Get().CreateObject("Label");
    label.AddComponent<engine::RectTransform>();
    engine::Text& text = label.AddComponent<engine::Text>();
    // The words and the visibility are set before the check joins the note, so its first frame
    // already sees the final state.
    text.SetText(c.text);
    label.SetActive(c.textShown);
    note.AddComponent<CheckVipIAP>().text = engine::Handle<engine::Text>(&text);
    Frame(3);
    EXPECT_EQ(note.ActiveSelf(), c.noteShown) << c.textShown << " " << c.text;
    note.Destroy();
    label.Destroy();
    // Gives the destroyed pair a frame to go before the next case creates objects with the same
    // names.
    Frame();
  }
}

}  // namespace
}  // namespace game

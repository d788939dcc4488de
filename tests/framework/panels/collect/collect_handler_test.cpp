/*
 * Plays gains from the player's data through to the icons on a small HUD scene. A change of
 * currency, items, keys or a stat is filed as a request in CollectingManager, which notifies the
 * handler of that kind; the handler flies units to a target and raises start, process and end,
 * which a Journal records. SetUp must write the content before the scene loads, and the handlers
 * can be listened to only once it has. After that a test makes a gain, runs frames and compares
 * the journal, the shown text and the number of units in flight.
 */
#include "framework/panels/collect/collect_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas/text.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/surfaces/popups.h"
#include "framework/panels/collect/anim_config.h"
#include "framework/panels/collect/collect_currency_handler.h"
#include "framework/panels/collect/collect_item_handler.h"
#include "framework/panels/collect/collect_stat_handler.h"
#include "framework/panels/collect/collecting_manager.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/inventory/user_inventory.h"
#include "framework/player/player_fixture.h"
#include "framework/player/profile/user_data.h"

namespace orvix {
namespace {

// These ids must match the currency and the stat in the content that SetUp writes.
constexpr int kCoin = 5;
constexpr int kStars = 40;

// What a handler raised, in order.
struct Journal {
  // The callbacks hold a pointer to this Journal and are not removed, so it must stay alive and in
  // place as long as the handler can raise events.
  void Listen(CollectHandler& handler) {
    handler.OnStart.Add([this] { entries.push_back("start"); });
    handler.OnEnd.Add([this] { entries.push_back("end"); });
    // The share is cut to a whole percent, not rounded: the second of three arrivals has 0.666 and
    // is noted as "2 66".
    handler.OnProcess.Add([this](int count, float percent) {
      entries.push_back(std::to_string(count) + " " + std::to_string(static_cast<int>(percent * 100)));
    });
  }
  int Count(const std::string& entry) const { return static_cast<int>(std::ranges::count(entries, entry)); }

  std::vector<std::string> entries;
};

class CollectHandlerTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    WriteContent("GameAssets/GameDefinitionAsset.json", R"({"currencies": [
      {"id": 5, "name": "Coin", "icon": "icon_coin", "initialValue": 200, "maxValue": 99999999}]})");
    WriteContent("GameAssets/ItemAsset.json", R"({"definitions": [{"id": 1, "name": "Tile"}, {"id": 2, "name": "Card"}],
      "items": [{"id": 101, "name": "Panda", "definitionId": 1, "icon": "icon_star"},
                {"id": 201, "name": "Ace", "definitionId": 2, "icon": "icon_gift"}]})");
    WriteContent("GameAssets/UserPropertyAsset.json", R"({"properties": {"stats": [
      {"id": 40, "name": "Stars", "type": "Int", "initValue": 10, "displayIcon": "icon_star"}]}})");
    WriteContent("GameAssets/ChestAsset.json", R"({"chests": [{"id": 9, "name": "Gold", "keyIcon": "icon_gift"}]})");
    WriteContent("templates/notice.json",
                 R"({"name": "Notice", "components": [{"type": "RectTransform"}, {"type": "Popup"}]})");
    // Paths such as "../Coin/Icon" start from the object that holds the component. Only the coin
    // flight bumps its target, and the tile handler accepts item kind 1 alone. The key handler is
    // deliberately given the type "Item", which its own test expects to be overruled.
    WriteContent("scenes/hud.json", R"({"objects": [{"name": "Canvas",
      "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [750, 1334]},
                     {"type": "PopupRegistry", "popups": [{"name": "Notice", "template": "notice"}]}],
      "children": [
        {"name": "Coin", "components": [{"type": "RectTransform", "anchoredPosition": [0, 600]},
          {"type": "UICurrency", "currencyId": {"id": 5}, "icon": "Icon", "valueText": "Value"}],
         "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                      {"name": "Value", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
        {"name": "CoinFlight", "components": [{"type": "RectTransform"},
          {"type": "AnimExploseConfig", "target": "../Coin/Icon", "bumpTarget": true}]},
        {"name": "CoinHandler", "components": [
          {"type": "CollectCurrencyHandler", "uiCurrency": "../Coin", "animConfig": "../CoinFlight"}]},
        {"name": "Tiles", "components": [{"type": "RectTransform", "anchoredPosition": [-300, 600]}]},
        {"name": "TileFlight", "components": [{"type": "RectTransform"},
          {"type": "AnimExploseConfig", "target": "../Tiles"}]},
        {"name": "TileHandler", "components": [
          {"type": "CollectItemHandler", "itemType": {"id": 1}, "animConfig": "../TileFlight"}]},
        {"name": "Stars", "components": [{"type": "RectTransform", "anchoredPosition": [300, 600]}, {"type": "Text"},
          {"type": "UIUserStat", "stat": {"id": 40}, "target": "."}]},
        {"name": "StarFlight", "components": [{"type": "RectTransform"},
          {"type": "AnimDropConfig", "target": "../Stars"}]},
        {"name": "StarHandler", "components": [
          {"type": "CollectStatHandler", "uiUserStat": "../Stars", "animConfig": "../StarFlight"}]},
        {"name": "Keys", "components": [{"type": "RectTransform", "anchoredPosition": [0, -600]}]},
        {"name": "KeyFlight", "components": [{"type": "RectTransform"},
          {"type": "AnimExploseConfig", "target": "../Keys"}]},
        {"name": "KeyHandler", "components": [
          {"type": "CollectChestKeyHandler", "collectType": "Item", "animConfig": "../KeyFlight"}]}
      ]}]})");
    // Init makes the registry listen to the player's data; gains made before it would file nothing
    // and no icon would fly.
    registry_ = CollectingManager::Ins();
    registry_->Init();
    ASSERT_TRUE(engine::scene::LoadScene("hud"));
    Frame();
    coins_.Listen(Handler<CollectCurrencyHandler>("CoinHandler"));
    tiles_.Listen(Handler<CollectItemHandler>("TileHandler"));
    stars_.Listen(Handler<CollectStatHandler>("StarHandler"));
  }

  // Neither lookup is checked for null, so the name must be an object under Canvas that carries a
  // T.
  template <typename T>
  static T& Handler(const char* name) {
    return *engine::World::Get().FindObject(std::string("Canvas/") + name)->GetComponent<T>();
  }
  static std::string TextOf(const char* path) {
    return engine::World::Get().FindObject(std::string("Canvas/") + path)->GetComponent<engine::Text>()->GetText();
  }
  static std::string Counter() { return TextOf("Coin/Value"); }
  // The commas have to go because stod stops at the first one: "1,700" would be read as 1.
  static double CounterValue() {
    std::string text = Counter();
    std::erase(text, ',');
    return std::stod(text);
  }
  // Units in the air under a flight.
  static int Flying(const char* flight) {
    int units = 0;
    for (const auto& child : engine::World::Get().FindObject(std::string("Canvas/") + flight)->Children()) {
      if (child->ActiveSelf()) ++units;
    }
    return units;
  }
  // The request is filed and, if playback is allowed, the flight begins inside this call, so tests
  // can count units without running a frame.
  static void GainCoins(double amount) { UserCurrency::Get(kCoin)->AddValue(amount, false, UnitApplyType::Single); }
  static void GainTiles(int itemId, int amount) {
    UserInventory::FindOrCreate<Item>(itemId)->AddAmount(amount, UnitApplyType::Single);
  }
  // Runs frames while the counter is read after each; fails on a counter above the true amount.
  void FlyOut(int frames = 150) {
    for (int i = 0; i < frames; ++i) {
      Frame();
      // The currency holds its full new value from the moment of the gain, and the counter catches
      // up from below. A failed ASSERT leaves only FlyOut, not the test that called it.
      ASSERT_LE(CounterValue(), UserCurrency::Get(kCoin)->Value()) << "frame " << i;
    }
  }

  CollectingManager* registry_ = nullptr;
  Journal coins_;
  Journal tiles_;
  Journal stars_;
};

TEST_F(CollectHandlerTest, AGainFliesAtMostMaxUnitIconsAndReportsEachArrivalWithItsShare) {
  GainTiles(101, 3);
  EXPECT_EQ(Flying("TileFlight"), 3);
  Frame(150);
  EXPECT_EQ(tiles_.entries, (std::vector<std::string>{"start", "1 33", "2 66", "3 100", "end"}));
  EXPECT_EQ(Flying("TileFlight"), 0) << "landed units are switched off";
  // A gain up to 10 flies one unit for each item; above that the count stays at 10, and each unit
  // stands for a larger part, here 100 tiles.
  GainTiles(101, 1000);
  EXPECT_EQ(Flying("TileFlight"), 10);
  Frame(150);
  EXPECT_EQ(tiles_.Count("end"), 2);
}

TEST_F(CollectHandlerTest, TheCounterCountsUpAsIconsLandAndEndsOnTheExactAmountAlsoWhenGainsOverlap) {
  GainCoins(1000);
  EXPECT_EQ(Counter(), "200") << "the amount before the gain";
  EXPECT_EQ(Flying("CoinFlight"), 10);
  FlyOut(60);
  // Read while part of the first 1000 is still in flight. The single "end" expected below depends
  // on this, since a finished first flight would have raised its own before the second start.
  const double halfway = CounterValue();
  GainCoins(500);
  EXPECT_EQ(CounterValue(), halfway) << "the new gain adds to what is still in the air";
  FlyOut();
  EXPECT_EQ(Counter(), "1,700");
  EXPECT_EQ(coins_.entries, (std::vector<std::string>{"start", "start", "end"})) << "one end, after the last landing";
  EXPECT_FALSE(UserCurrency::Get(kCoin)->NewValueChanged());
  EXPECT_TRUE(UserCurrency::Ins()->dirty);
}

TEST_F(CollectHandlerTest, GainsWaitWhilePopupsAreQueuedAndFlyOnceTheQueueEmpties) {
  engine::Popup* first = engine::Popups::Show("Notice");
  engine::Popup* second = engine::Popups::Show("Notice");
  Frame(30);
  // The request stays pending and the counter stays at 200, although the currency already holds
  // 1200. Hiding the last popup is enough to start the flight, with no new gain or notification.
  GainCoins(1000);
  Frame(150);
  EXPECT_EQ(Counter(), "200");
  EXPECT_TRUE(coins_.entries.empty());
  first->Hide(true);
  Frame(30);
  EXPECT_TRUE(coins_.entries.empty()) << "one popup is still queued";
  second->Hide(true);
  Frame(2);
  EXPECT_EQ(coins_.entries, (std::vector<std::string>{"start"}));
  FlyOut();
  EXPECT_EQ(Counter(), "1,200");

  engine::Popups::Show("Notice");
  CollectingManager::PushAllowPopup();
  GainCoins(5);
  EXPECT_EQ(Flying("CoinFlight"), 5) << "the allow flag lets it fly over a popup";
  // Each push needs its pop, because the allowance is counted for the whole process and not for
  // one handler.
  CollectingManager::PopAllowPopup();
}

TEST_F(CollectHandlerTest, AKeyHandlerAlwaysPlaysChestKeysWhateverItsSceneSays) {
  Journal keys;
  keys.Listen(Handler<CollectChestKeyHandler>("KeyHandler"));
  // The scene asks for "Item", yet the handler must report ChestKey; otherwise it would take tile
  // requests and leave the keys pending.
  EXPECT_EQ(Handler<CollectChestKeyHandler>("KeyHandler").type, CollectType::ChestKey);
  UserInventory::FindOrCreateChestKey(9)->AddAmount(2, UnitApplyType::Bundle);
  EXPECT_EQ(Flying("KeyFlight"), 2);
  Frame(150);
  EXPECT_EQ(keys.entries, (std::vector<std::string>{"start", "1 50", "2 100", "end"}));
  EXPECT_TRUE(tiles_.entries.empty());
}

TEST_F(CollectHandlerTest, WithCollectingSwitchedOffNothingPlaysUntilTheNextNotification) {
  registry_->SetAllowCollect(false);
  GainTiles(101, 2);
  GainCoins(10);
  Frame(100);
  EXPECT_EQ(Counter(), "210") << "the counter does not wait for icons that cannot fly";
  // Switching playback on notifies nobody, so both requests stay pending until NotifyAll. The
  // coins then still fly as 10 units, although the counter has shown 210 since before.
  registry_->SetAllowCollect(true);
  Frame(10);
  EXPECT_TRUE(tiles_.entries.empty());
  registry_->NotifyAll();
  EXPECT_EQ(Flying("TileFlight"), 2);
  EXPECT_EQ(Flying("CoinFlight"), 10);
}

TEST_F(CollectHandlerTest, AnEmptyRequestStartsButNeverEndsAndOtherItemKindsAreNotPlayed) {
  GainTiles(201, 4);
  EXPECT_TRUE(tiles_.entries.empty()) << "another kind of item";
  // An amount of 0 creates no units, so there is no last landing to raise the end. Code that waits
  // for OnEnd must not count on it after an empty request.
  registry_->AddRequest(std::make_shared<CollectItem>(1, 0, engine::SpriteName{"icon_star"}, nullptr), true);
  Frame(150);
  EXPECT_EQ(tiles_.entries, (std::vector<std::string>{"start"}));
  ASSERT_TRUE(registry_->FindItems(2, false).has_value());
  EXPECT_EQ(registry_->FindItems(2, false)->size(), 1u) << "still pending for its own handler";
}

TEST_F(CollectHandlerTest, AStatRiseShowsTheOldValueThenCountsUpFromItOverTheUnits) {
  EXPECT_EQ(TextOf("Stars"), "10");
  UserData::SetStat(kStars, 35);
  // SetStat stores 35 at once, but the text goes back to 10 and the request follows a frame later.
  // The rise of 25 is spread over 10 units of 2.5 each, giving 12.5, 15 and so on up to 35.
  EXPECT_EQ(TextOf("Stars"), "10") << "put back to the old value";
  EXPECT_EQ(registry_->FindStat(kStars, false), nullptr) << "filed a frame later";
  std::vector<std::string> shown;
  for (int i = 0; i < 200; ++i) {
    Frame();
    if (shown.empty() || shown.back() != TextOf("Stars")) shown.push_back(TextOf("Stars"));
  }
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[1], "12.5") << "10 + 25 over 10 units";
  EXPECT_EQ(shown.back(), "35");
  EXPECT_EQ(stars_.Count("end"), 1);

  UserData::SetStat(kStars, 30);
  Frame(3);
  EXPECT_EQ(registry_->FindStat(kStars, false), nullptr) << "a fall files nothing";
  // With playback off the handler leaves the first request in the registry. The rise from 30 to 40
  // files 10, and the later rise to 45 neither adds to it nor files another.
  registry_->SetAllowCollect(false);
  UserData::SetStat(kStars, 40);
  Frame(3);
  UserData::SetStat(kStars, 45);
  Frame(3);
  ASSERT_NE(registry_->FindStat(kStars, false), nullptr);
  EXPECT_EQ(registry_->FindStat(kStars, false)->amount, 10) << "no second request while one is pending";
}

TEST_F(CollectHandlerTest, RapidArrivalsBumpTheTargetFromItsRestingScaleEachTime) {
  engine::SceneObject& icon = *engine::World::Get().FindObject("Canvas/Coin/Icon");
  GainCoins(1000);
  float largest = 0;
  for (int i = 0; i < 150; ++i) {
    Frame();
    largest = std::max(largest, icon.LocalScale().x);
  }
  // The lower bound proves that a bump happened at all. The upper one would break if a bump
  // started from the scale the previous one had reached, since overlapping landings would then
  // push the icon beyond 1.2.
  EXPECT_GT(largest, 1.05f);
  EXPECT_LE(largest, 1.2f + 1e-4f);
  Frame(30);
  EXPECT_FLOAT_EQ(icon.LocalScale().x, 1);
}

}  // namespace
}  // namespace orvix

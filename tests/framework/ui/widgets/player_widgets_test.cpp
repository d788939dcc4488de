/*
 * Loads one scene of currency counters, stat texts, an attribute text and a profile text, changes
 * the player's data and reads the drawn text back. SetUp writes the definitions, the language
 * files and the scene before loading, because the widgets' first texts already depend on them.
 * Most tests change data through the player API and expect the widget to follow by itself; the
 * formatting test redraws by hand. The expected numbers carry on from step to step within a test,
 * so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/locale/localization.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "framework/panels/collect/collecting_manager.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/player_fixture.h"
#include "framework/player/profile/user_data.h"
#include "framework/ui/widgets/ui_currency.h"
#include "framework/ui/widgets/ui_user_stat.h"

namespace orvix {
namespace {

constexpr int kCoin = 5;
constexpr int kLife = 6;
constexpr int kLevel = 7;
constexpr int kRatio = 13;

class PlayerWidgetsTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    WriteContent("GameAssets/GameDefinitionAsset.json", R"({"currencies": [
      {"id": 5, "name": "Coin", "icon": "icon_coin", "initialValue": 200, "maxValue": 1000000000000},
      {"id": 6, "name": "Life", "icon": "icon_heart", "initialValue": 5, "maxValue": 99,
       "growOverTime": true, "growValue": 1, "growMaxValue": 5, "growPeriod": 600}]})");
    WriteContent("GameAssets/UserPropertyAsset.json", R"({"properties": {"stats": [
      {"id": 7, "name": "Level", "type": "Int", "initValue": 12},
      {"id": 13, "name": "Ratio", "type": "Float", "initValue": 0.5}],
      "attributes": [{"id": 20, "name": "Name", "type": "String", "initValue": "Guest"}]}})");
    WriteContent("locale/languages.json", R"({"fallback": "en", "languages": [{"code": "en", "name": "English"}]})");
    // The level prefix is the one key defined here. The Ratio widget's prefix "x" has no entry and
    // is expected to appear as written.
    WriteContent("locale/en.json", R"({"TXT_LEVEL_PREFIX": "Level "})");
    // Must come after both locale files are written and before the scene loads, since the Level
    // text is expected to carry its localised prefix from the start.
    engine::Localization::Get().Load();
    WriteContent("scenes/widgets.json", R"({"objects": [
      {"name": "Coin", "components": [{"type": "RectTransform"},
        {"type": "UICurrency", "currencyId": {"id": 5}, "icon": "Icon", "valueText": "Value", "growCountdown": "Time"}],
       "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                    {"name": "Value", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                    {"name": "Time", "components": [{"type": "RectTransform"}, {"type": "Text"},
                                                    {"type": "UICountDownTime", "timeText": "."}]}]},
      {"name": "Life", "components": [{"type": "RectTransform"},
        {"type": "UICurrency", "currencyId": {"id": 6}, "valueText": "Value", "growCountdown": "Time"}],
       "children": [{"name": "Value", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                    {"name": "Time", "components": [{"type": "RectTransform"}, {"type": "Text"},
                                                    {"type": "UICountDownTime", "timeText": "."}]}]},
      {"name": "Level", "components": [{"type": "RectTransform"}, {"type": "Text"},
        {"type": "UIUserStat", "stat": {"id": 7}, "prefix": "TXT_LEVEL_PREFIX", "suffix": "!", "target": "."}]},
      {"name": "Ratio", "components": [{"type": "RectTransform"}, {"type": "Text"},
        {"type": "UIUserStat", "stat": {"id": 13}, "prefix": "x", "target": "."}]},
      {"name": "NoStat", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "as authored"},
        {"type": "UIUserStat", "target": "."}]},
      {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"},
        {"type": "UIUserAttribute", "attribute": {"id": 20}, "target": "."}]},
      {"name": "Profile", "components": [{"type": "RectTransform"}, {"type": "Text"},
        {"type": "UIProfileID", "profileId": "."}]}]})");
    ASSERT_TRUE(engine::scene::LoadScene("widgets"));
    Frame();
  }
  void TearDown() override {
    // The localization object is reached through a global Get(), so what this fixture loaded is
    // dropped before the base class tears down.
    engine::Localization::Get().Reset();
    PlayerTest::TearDown();
  }
  // The result of the lookup is dereferenced unchecked, so the path must name an object of the
  // scene above. Inactive objects are found too: the count-down tests read "Life/Time" while it is
  // off.
  static engine::SceneObject& Object(const char* path) { return *engine::World::Get().FindObject(path); }
  static std::string TextOf(const char* path) { return Object(path).GetComponent<engine::Text>()->GetText(); }
  static UICurrency& Counter(const char* name) { return *Object(name).GetComponent<UICurrency>(); }
  static Currency& Money(int id) { return *UserCurrency::Get(id); }
  // A negative amount is a loss. The change goes through AddValue, and the tests expect the
  // counter to react to it without a call to UpdateUI.
  static void Gain(int id, double amount) { Money(id).AddValue(amount, false, UnitApplyType::Single); }
};

TEST_F(PlayerWidgetsTest, ACounterShowsItsCurrencyInFullUpToItsDigitsThenByGroupCode) {
  EXPECT_EQ(TextOf("Coin/Value"), "200");
  EXPECT_EQ(Object("Coin/Icon").GetComponent<engine::Image>()->Sprite(), "icon_coin");
  // Up to eight digits are drawn in full, so 12345678 stays whole, while the nine digits of
  // 123456789 lose a group of three and become 123,456K. Digits are cut, not rounded: 999999999999
  // gives 999,999M, where rounding would give 1,000,000M. That value also stays below the coin's
  // maxValue of 1000000000000, so the cap plays no part.
  const std::vector<std::pair<double, std::string>> cases = {
      {12345678, "12,345,678"}, {123456789, "123,456K"}, {1234.4, "1,234"}, {999999999999, "999,999M"}};
  for (const auto& [value, text] : cases) {
    Money(kCoin).SetValue(value);
    // The explicit redraw keeps this test about formatting alone, whether or not SetValue tells
    // the counter.
    Counter("Coin").UpdateUI();
    EXPECT_EQ(TextOf("Coin/Value"), text) << value;
  }
  // With four digits allowed, the six of 999,999M are too many, so one more group is dropped and
  // the code moves on to B.
  Counter("Coin").digit = 4;
  Counter("Coin").UpdateUI();
  EXPECT_EQ(TextOf("Coin/Value"), "999B");
}

TEST_F(PlayerWidgetsTest, AGainWaitsForTheCollectHandlerOnlyWhileItListensAndCollectingIsAllowed) {
  UICurrency& coin = Counter("Coin");
  coin.SetCollectHandlerListening(true);
  // The currency already holds 250 here; only the drawn text stays at 200.
  Gain(kCoin, 50);
  EXPECT_EQ(TextOf("Coin/Value"), "200") << "the icons are on their way";
  // Draws a point between the old and the new value: 200 + 0.5 * (250 - 200) = 225.
  coin.ShowLastValueWithPercent(0.5f);
  EXPECT_EQ(TextOf("Coin/Value"), "225");
  coin.ShowLastValueWithPercent(1);
  EXPECT_EQ(TextOf("Coin/Value"), "250");
  Gain(kCoin, -30);
  EXPECT_EQ(TextOf("Coin/Value"), "220") << "a loss shows at once";
  // The handler is still listening, so this isolates the second condition: with collecting
  // forbidden, 220 + 5 is drawn at once.
  CollectingManager::Ins()->SetAllowCollect(false);
  Gain(kCoin, 5);
  EXPECT_EQ(TextOf("Coin/Value"), "225") << "no collect plays, so the counter does not wait";
  // Now the other way round: collecting is allowed again but nobody listens, and the gain is again
  // drawn at once.
  CollectingManager::Ins()->SetAllowCollect(true);
  coin.SetCollectHandlerListening(false);
  Gain(kCoin, 5);
  EXPECT_EQ(TextOf("Coin/Value"), "230");
  // Goes back to the value before the latest gain, 230 - 5 = 225, although the currency itself
  // still holds 230.
  coin.ShowLastValue();
  EXPECT_EQ(TextOf("Coin/Value"), "225");
}

TEST_F(PlayerWidgetsTest, TheRegrowthCountDownShowsOnlyBelowTheCeilingOfARegrowingCurrency) {
  EXPECT_FALSE(Object("Coin/Time").ActiveSelf()) << "coins never regrow";
  EXPECT_FALSE(Object("Life/Time").ActiveSelf()) << "full";
  // Life starts at 5, which is also its growMaxValue. Dropping to 3 starts the count-down at the
  // full growPeriod of 600 seconds, drawn as 10:00.
  Gain(kLife, -2);
  ASSERT_TRUE(Object("Life/Time").ActiveSelf());
  EXPECT_EQ(TextOf("Life/Value"), "3");
  EXPECT_EQ(TextOf("Life/Time"), "10:00");
  // Enough frames to carry the clock past one second.
  Frame(61);
  EXPECT_EQ(TextOf("Life/Time"), "09:59");
  Gain(kLife, 2);
  EXPECT_FALSE(Object("Life/Time").ActiveSelf()) << "at the ceiling";
  // growMaxValue stops the regrowth but does not cap gains: 5 + 3 = 8 is accepted, since maxValue
  // is 99.
  Gain(kLife, 3);
  EXPECT_EQ(TextOf("Life/Value"), "8");
  EXPECT_FALSE(Object("Life/Time").ActiveSelf()) << "above it";
}

TEST_F(PlayerWidgetsTest, StatTextsFollowTheirStatWithLocalisedPrefixAndKeepTheirLabelWithoutOne) {
  EXPECT_EQ(TextOf("Level"), "Level 12!");
  EXPECT_EQ(TextOf("Ratio"), "x0.5");
  EXPECT_EQ(TextOf("NoStat"), "as authored");
  UserData::SetStat(kLevel, 13);
  EXPECT_EQ(TextOf("Level"), "Level 13!");
  // 1.25, like the initial 0.5, is exact in binary, so no rounding digits can appear in the text.
  UserData::SetStat(kRatio, 1.25f);
  EXPECT_EQ(TextOf("Ratio"), "x1.25");
  Object("Level").SetActive(false);
  // Changed while the widget is off. The text must keep 13 now and show 14 on enabling, without
  // another change of the stat.
  UserData::SetStat(kLevel, 14);
  EXPECT_EQ(TextOf("Level"), "Level 13!") << "no updates while disabled";
  Object("Level").SetActive(true);
  EXPECT_EQ(TextOf("Level"), "Level 14!") << "told at once on enabling";
}

TEST_F(PlayerWidgetsTest, TheAttributeAndTheProfileIdFollowTheProfile) {
  EXPECT_EQ(TextOf("Name"), "Guest");
  UserData::SetAttr(20, std::string("Mia"));
  EXPECT_EQ(TextOf("Name"), "Mia");
  UserData::SetProfileId("AB12CD");
  EXPECT_EQ(TextOf("Profile"), "AB12CD");
  Object("Profile").SetActive(false);
  // A second id is needed to prove that the disabled text has stopped following; the first one
  // would leave it the same either way.
  UserData::SetProfileId("ZZ99ZZ");
  EXPECT_EQ(TextOf("Profile"), "AB12CD");
}

}  // namespace
}  // namespace orvix

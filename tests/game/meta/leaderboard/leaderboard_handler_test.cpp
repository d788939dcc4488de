/*
 * Checks how level points feed the gems track and the leaderboard, and what is paid along the way.
 * Points climb the gems track first; once past its end they count for the board, and the player's
 * total joins both numbers. Tier lookups read the same gems number, and the points bar compares
 * the total with a saved checkpoint and opens a chest for each one passed. The country code checks
 * stand apart from this state.
 */
#include "game/meta/leaderboard/leaderboard_handler.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/canvas/text.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/surfaces/popup_registry.h"
#include "game/meta/leaderboard/gems_collection_handler.h"
#include "game/meta/leaderboard/get_country_leaderboard_id.h"
#include "game/meta/leaderboard/leaderboard_checks.h"
#include "game/meta/meta_fixture.h"
#include "game/screens/results/chest_popup.h"
#include "game/state/user_property.h"

namespace game {
namespace {

// Four tiers of 100 levels, the last ending at 300, and a leaderboard chest of 100 coins.
class LeaderboardHandlerTest : public meta_test::MetaTest {
 protected:
  void SetUp() override {
    MetaTest::SetUp();
    // Tier bounds include both ends and follow on without gaps. The third and fourth tiers cover
    // 50 levels each, so the track ends at 300.
    WriteContent("GameAssets/GameConfig.json", R"({"leaderboardCoinReward": 100, "gemsCollectionConfigs": [
      {"gemsCollections": [
        {"id": 11, "name": "One", "icon": "icon_medal_bronze", "startLevel": 1, "endLevel": 100},
        {"id": 12, "name": "Two", "icon": "icon_medal_silver", "startLevel": 101, "endLevel": 200},
        {"id": 13, "name": "Three", "icon": "icon_medal_gold", "startLevel": 201, "endLevel": 250},
        {"id": 14, "name": "Four", "icon": "feature_gems", "startLevel": 251, "endLevel": 300}]}]})");
  }
  static void SetPoints(int gems, int board) {
    UserProperty::SetCurGemsLevel(gems);
    UserProperty::SetCurLeaderboardLevel(board);
  }
  // Gives -1 when no tier is found, which can't be mistaken for one of the ids 11 to 14.
  static int TierId() {
    auto tier = GemsCollectionHandler::GetGemsColletion();
    return tier ? tier->id : -1;
  }
};

TEST_F(LeaderboardHandlerTest, PointsClimbTheGemsTrackToItsEndAndThenCountForTheBoardsAlone) {
  struct Case {
    int gems, board, score;
    int gemsAfter, boardAfter, total;
  };
  // The gems number stops moving once it is past 300. A score that crosses the end counts in full
  // on both sides: 299 + 5 gives 304 gems and 5 board points. The total is gems plus board minus
  // one, here 308.
  for (const Case& c : {Case{0, 0, 1, 1, 0, 0}, Case{150, 0, 1, 151, 0, 150}, Case{300, 0, 1, 301, 1, 301},
                        Case{301, 5, 1, 301, 6, 306}, Case{299, 0, 5, 304, 5, 308}, Case{301, 5, 0, 301, 5, 305}}) {
    SetPoints(c.gems, c.board);
    LeaderboardHandler::AddLeaderboardScore(c.score);
    EXPECT_EQ(UserProperty::CurGemsLevel().AsInt(), c.gemsAfter) << c.gems << "+" << c.score;
    EXPECT_EQ(UserProperty::curLeaderboardLevel().AsInt(), c.boardAfter) << c.gems << "+" << c.score;
    EXPECT_EQ(LeaderboardHandler::Ins()->GetPlayerScore(c.boardAfter), c.total) << c.gems << "+" << c.score;
  }
}

TEST_F(LeaderboardHandlerTest, TheTierLookupsFallBackToTheFirstTierAtZeroAndTheFourthPastTheTrack) {
  struct Case {
    int gems;
    int tier;
  };
  // The samples sit on the edges: 100 is still in the first tier and 101 already in the second.
  for (const Case& c : {Case{0, 11}, Case{1, 11}, Case{100, 11}, Case{101, 12}, Case{250, 13}, Case{300, 14},
                        Case{301, 14}, Case{400, 14}}) {
    SetPoints(c.gems, 0);
    EXPECT_EQ(TierId(), c.tier) << c.gems;
  }
  // With points on the track an unknown id finds nothing, but at zero gems the first tier is
  // returned whatever id is asked for.
  SetPoints(50, 0);
  ASSERT_TRUE(GemsCollectionHandler::GetGemsColletion(13));
  EXPECT_EQ(GemsCollectionHandler::GetGemsColletion(13)->id, 13);
  EXPECT_FALSE(GemsCollectionHandler::GetGemsColletion(99));
  SetPoints(0, 0);
  EXPECT_EQ(GemsCollectionHandler::GetGemsColletion(99)->id, 11);
}

TEST_F(LeaderboardHandlerTest, OnlyACodeOfTwoAsciiLettersIsACountryCode) {
  for (const char* good : {"DE", "us", "Fr"}) EXPECT_TRUE(GetCountryLeaderboardId::IsCountryCode(good)) << good;
  // The literal is split because a hex escape takes in all hex digits after it, and the letter A
  // would count as one. Its two bytes are a single non-ASCII letter.
  for (const char* bad : {"", "D", "DEU", "D1", "../",
                          "\xC3\x9C"
                          "A",
                          "World", "D "}) {
    EXPECT_FALSE(GetCountryLeaderboardId::IsCountryCode(bad)) << bad;
  }
  std::optional<Country> country = Country::Parse(R"({"status":"success","countryCode":"DE","lat":52.5,"zip":""})");
  ASSERT_TRUE(country);
  EXPECT_EQ(country->countryCode, "DE");
  // The latitude arrives as a JSON number and is kept as text.
  EXPECT_EQ(country->lat, "52.5");
  // Input that is not an object, or whose country code is not a string, gives an empty result.
  EXPECT_FALSE(Country::Parse("[]"));
  EXPECT_FALSE(Country::Parse(R"({"countryCode":["DE"]})"));
}

TEST_F(LeaderboardHandlerTest, APointsBarPastSeveralCheckpointsPaysOneChestEachAndShowsTheNextCheckpoint) {
  LoadUi();
  // The chest popup is added to the registry so that the bar can open it by name.
  engine::World::Get().FindComponent<engine::PopupRegistry>()->popups.push_back(
      {.name = "Chest", .template_ = "results/chest"});
  WriteContent("templates/points.json", R"({"name": "Points", "components": [{"type": "RectTransform"},
    {"type": "CheckLeaderboardProgress", "uiProgressbar": "Bar", "coinRewardText": "Reward", "ProgressText": "Text"}],
    "children": [{"name": "Bar", "template": "ui/bar", "components": [{"type": "UICustomProgressbar", "image": "Fill"}]},
                 {"name": "Reward", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                 {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
  // 301 gems and 49 board points make a total of 350. From a checkpoint of 100 that passes 100,
  // 200 and 300, so three chests open and 400 comes next.
  SetPoints(301, 49);
  UserProperty::SetLBRewardCheckPoint(100);
  // Points and checkpoint are set before this, as the bar does its check once it is in the scene.
  engine::SceneObject& points = engine::scene::Instantiate("points", &Canvas());
  Seconds(0.5f);
  EXPECT_EQ(UserProperty::LBRewardCheckPoint().AsInt(), 400);
  EXPECT_EQ(engine::World::Get().FindComponents<ChestPopup>(true).size(), 3u);
  EXPECT_EQ(points.Find("Text")->GetComponent<engine::Text>()->GetText(), "350/400");
  EXPECT_EQ(points.Find("Reward")->GetComponent<engine::Text>()->GetText(), "100");
  // The bar shows the way from the last checkpoint to the next: 350 is halfway from 300 to 400.
  EXPECT_NEAR(points.GetComponent<CheckLeaderboardProgress>()->uiProgressbar->percent, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace game

/*
 * Looks avatars up by id, draws random ones and formats player ids through the profile handler's
 * static functions, with avatar sets written into the game's config content. A test writes the
 * sets first, then puts an id into the player's stat or lets the handler draw one, and reads back
 * the sprite or id that results. The player's avatar id is the state these calls share:
 * RandomAvatar writes it and GetPlayerAvatar without an argument follows it. One test takes the
 * shipped sets and the UI atlas instead, so it checks content as well as code.
 */
#include "game/meta/profile/user_profile_handler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/assets/content_files.h"
#include "engine/core/random.h"
#include "engine/core/value.h"
#include "game/level/config/game_config.h"
#include "game/state/state_fixture.h"
#include "game/state/user_property.h"

namespace game {
namespace {

class UserProfileHandlerTest : public state_test::StateTest {
 protected:
  // The text goes into the config unchanged as the value of avatarConfigs, so it has to be a
  // complete JSON array.
  void WriteAvatars(const std::string& sets) {
    WriteContent("GameAssets/GameConfig.json", R"({"avatarConfigs": )" + sets + "}");
  }
};

// Set one holds 7 and 8, set two holds 8 again and 9.
constexpr const char* kTwoSets = R"([
  {"elements": [{"id": 7, "avatarSprite": "badge_alert"}, {"id": 8, "avatarSprite": "badge_plus"}]},
  {"elements": [{"id": 8, "avatarSprite": "badge_red"}, {"id": 9, "avatarSprite": "bar_track"}]}])";

TEST_F(UserProfileHandlerTest, AnIdFindsTheFirstElementInSetOrderAndAnUnknownIdFindsNone) {
  WriteAvatars(kTwoSets);
  struct Case {
    int id;
    std::optional<std::string> sprite;
  };
  // Id 8 stands in both sets. The answer badge_plus comes from set one; a lookup that let later
  // sets win would give badge_red.
  for (const Case& c : {Case{7, "badge_alert"}, Case{8, "badge_plus"}, Case{9, "bar_track"}, Case{10, std::nullopt}}) {
    std::optional<engine::SpriteName> found = UserProfileHandler::GetPlayerAvatar(c.id);
    ASSERT_EQ(found.has_value(), c.sprite.has_value()) << c.id;
    if (found) EXPECT_EQ(found->name, *c.sprite) << c.id;
  }
}

TEST_F(UserProfileHandlerTest, TheShippedSetsGiveANewPlayerAnAvatarAndDrawOnlyPicturesOfTheUiAtlas) {
  std::optional<std::string> atlasText = engine::content::ReadText("art/atlases/ui.json");
  ASSERT_TRUE(atlasText);
  const engine::Value atlas = engine::ParseJson(*atlasText);
  std::set<std::string> pictures;
  for (const engine::Value& emoji : atlas["emoji"].AsArray()) {
    pictures.insert(emoji["name"].AsString());
  }
  // The shipped sets, over whatever tuning the fixture wrote.
  std::ifstream shipped(std::string(TESTS_SOURCE_DIR) + "/../content/GameAssets/GameConfig.json");
  ASSERT_TRUE(shipped);
  const engine::Value shippedConfig =
      engine::ParseJson(std::string(std::istreambuf_iterator<char>(shipped), std::istreambuf_iterator<char>()));
  // Only the avatar sets are taken from the shipped config, written back out as JSON text.
  WriteAvatars(engine::ToJson(shippedConfig["avatarConfigs"]));
  GameConfig* config = GameConfig::Ins();
  ASSERT_NE(config, nullptr);
  ASSERT_FALSE(config->avatarConfigs.empty());
  std::set<int> ids;
  for (const auto& set : config->avatarConfigs) {
    ASSERT_FALSE(set->elements.empty()) << set->name;
    for (const auto& element : set->elements) {
      // The ids are gathered across all sets, so a repeat in another set fails too: a lookup stops
      // at the first match and would never reach the second element.
      EXPECT_TRUE(ids.insert(element->id).second) << "avatar ids are unique: " << element->id;
      EXPECT_TRUE(pictures.contains(element->avatarSprite.name)) << element->avatarSprite.name;
    }
  }
  // No id has been set in this test, so this reads the avatar of the untouched stat.
  ASSERT_TRUE(UserProfileHandler::GetPlayerAvatar()) << "the first avatar id a new player holds";
  UserProfileHandler::RandomAvatar();
  ASSERT_TRUE(UserProfileHandler::GetPlayerAvatar());
  EXPECT_TRUE(pictures.contains(UserProfileHandler::GetPlayerAvatar()->name));
}

TEST_F(UserProfileHandlerTest, ThePlayersAvatarFollowsTheStat) {
  WriteAvatars(kTwoSets);
  UserProperty::SetPlayerAvatarId(9);
  ASSERT_TRUE(UserProfileHandler::GetPlayerAvatar());
  EXPECT_EQ(UserProfileHandler::GetPlayerAvatar()->name, "bar_track");
  // Neither set holds 42, and the player then has no avatar rather than the first one.
  UserProperty::SetPlayerAvatarId(42);
  EXPECT_FALSE(UserProfileHandler::GetPlayerAvatar());
}

TEST_F(UserProfileHandlerTest, ARandomAvatarDrawsASetFirstThenOneOfItsElements) {
  // One set of one and one of three: drawing over all elements would give id 1 a quarter of the time, not half.
  WriteAvatars(R"([{"elements": [{"id": 1}]}, {"elements": [{"id": 2}, {"id": 3}, {"id": 4}]}])");
  // A fixed seed makes the counts below the same on every run.
  engine::random::Seed(11);
  std::map<int, int> drawn;
  for (int i = 0; i < 800; ++i) {
    // No set holds 0, so a draw that left the id alone would be counted under 0.
    UserProperty::SetPlayerAvatarId(0);
    UserProfileHandler::RandomAvatar();
    ++drawn[UserProperty::playerAvatarId().AsInt()];
  }
  // Checked before the reads below, because indexing a map with a missing key would add it.
  EXPECT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn.count(0), 0u);
  // Half of 800 draws is 400, with a standard deviation of about 14, so the bounds lie some five
  // deviations away. An even draw over all four elements would give about 200. Ids 2 to 4 share
  // the other half, about 133 each.
  EXPECT_GT(drawn[1], 330);
  EXPECT_LT(drawn[1], 470);
  for (int id : {2, 3, 4}) EXPECT_GT(drawn[id], 90) << id;
}

TEST_F(UserProfileHandlerTest, ARandomAvatarWithoutSetsOrFromAnEmptySetKeepsTheOldId) {
  for (const char* sets : {"[]", R"([{"elements": []}])"}) {
    WriteAvatars(sets);
    // The sets change inside one test, so the game starts again before they are used. The id is
    // set after that, so it is the value the draw has to leave alone.
    RestartGame();
    UserProperty::SetPlayerAvatarId(5);
    UserProfileHandler::RandomAvatar();
    EXPECT_EQ(UserProperty::playerAvatarId().AsInt(), 5) << sets;
  }
}

TEST_F(UserProfileHandlerTest, AnIdIsTheLastEightDigitsOfTheDrawWithLeadingZeros) {
  struct Case {
    std::uint32_t value;
    const char* id;
  };
  // The id is the value modulo 100,000,000, padded to eight digits: 123456789 loses its leading 1,
  // and 100000000 leaves only zeros. The last case is the largest 32-bit value.
  for (const Case& c : {Case{5, "00000005"}, Case{0, "00000000"}, Case{100000000, "00000000"},
                        Case{123456789, "23456789"}, Case{4294967295u, "94967295"}}) {
    EXPECT_EQ(UserProfileHandler::FormatID(c.value), c.id) << c.value;
  }
  // The drawn value isn't known here, so just the length and the digits can be checked.
  std::string drawn = UserProfileHandler::generateID();
  EXPECT_EQ(drawn.size(), 8u);
  EXPECT_EQ(drawn.find_first_not_of("0123456789"), std::string::npos);
}

}  // namespace
}  // namespace game

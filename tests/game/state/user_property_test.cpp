/*
 * Typed accessors read and write player stats held in the shared profile. A setter changes the
 * value in memory and tells the subscribers of that stat's id, while only a save carries it over
 * RestartGame. The tests write through the setters and read back through the getters, sometimes
 * with a restart between.
 */
#include "game/state/user_property.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/player/profile/user_data.h"
#include "game/state/state_fixture.h"

namespace game {
namespace {

using UserPropertyTest = state_test::StateTest;

TEST_F(UserPropertyTest, AWriteNotifiesOnlyTheScopeOfItsIdAndLeavesTheProfileDirtyButUnsaved) {
  std::vector<std::string> heard;
  auto profile = orvix::UserData::Ins();
  profile->Subscribe("153247474", LogTo("vip", heard), false);
  profile->Subscribe("1945832593", LogTo("level", heard), false);
  profile->Save();

  UserProperty::SetVip(1);
  // Writing the value already held still notifies, so two entries are expected.
  UserProperty::SetVip(1);

  EXPECT_EQ(heard, (std::vector<std::string>{"vip", "vip"}));
  EXPECT_EQ(UserProperty::Vip().AsInt(), 1);
  EXPECT_TRUE(profile->dirty);
  // Nothing has been saved since the writes, so the 1 is lost here.
  RestartGame();
  EXPECT_EQ(UserProperty::Vip().AsInt(), 0);

  UserProperty::SetVip(1);
  UserProperty::Save();
  RestartGame();
  EXPECT_EQ(UserProperty::Vip().AsInt(), 1);
}

TEST_F(UserPropertyTest, FloatStatsAndTheCountryAttributeKeepTheirKinds) {
  UserProperty::SetLoadingDuration(2.5f);
  UserProperty::SetCountryLeaderboardId("VN");
  EXPECT_FLOAT_EQ(UserProperty::LoadingDuration().AsFloat(), 2.5f);
  EXPECT_EQ(UserProperty::CountryLeaderboardId(), "VN");
  EXPECT_EQ(UserProperty::Language(), "English");
}

TEST_F(UserPropertyTest, AStatTheDefinitionsLackReadsAsZeroAndItsWriteIsDropped) {
  // These definitions name only the level stat; the restart below puts them in force, leaving the
  // coin stat without one.
  WriteContent("GameAssets/UserPropertyAsset.json",
               R"({"properties": {"stats": [{"id": 1945832593, "name": "Level", "type": "Int", "initValue": 1}]}})");
  RestartGame();
  std::vector<std::string> heard;
  orvix::UserData::Ins()->Subscribe("1151471461", LogTo("coin", heard), false);

  UserProperty::SetUserCoin(40);

  EXPECT_EQ(UserProperty::UserCoin().AsInt(), 0);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace game

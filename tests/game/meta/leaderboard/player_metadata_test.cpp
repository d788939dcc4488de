/*
 * Checks the JSON text of PlayerMetadata in both directions: ToJson is compared as an exact
 * string, so key order and spacing count, and Parse is fed a table of good and bad texts.
 */
#include "game/meta/leaderboard/player_metadata.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(PlayerMetadataTest, TheWireFormIsCompactWithItsFourKeysInOrder) {
  PlayerMetadata metadata;
  metadata.avatarId = 3;
  EXPECT_EQ(metadata.ToJson(), R"({"id":0,"name":"","avatarId":3,"gemsCollectionId":0})");
}

TEST(PlayerMetadataTest, AnotherPlayersTextReadsItsKeysAndAnEmptyOrMalformedOneReadsAsTheFallback) {
  struct Case {
    const char* text;
    int avatarId;
    int gemsCollectionId;
  };
  // In a valid object a missing key reads as 0 and an unknown one is ignored. A wrong type under
  // one key, even "name", makes both ids 1.
  for (const Case& c :
       {Case{R"({"id":0,"name":"","avatarId":7,"gemsCollectionId":2})", 7, 2},
        Case{R"({"avatarId":5,"colour":"red"})", 5, 0}, Case{"{}", 0, 0}, Case{"", 1, 1}, Case{"not json", 1, 1},
        Case{"[1,2]", 1, 1}, Case{R"({"avatarId":"7"})", 1, 1}, Case{R"({"avatarId":1.5})", 1, 1},
        Case{R"({"name":3})", 1, 1}, Case{R"({"avatarId":99999999999})", 1, 1}, Case{R"({"avatarId":4)", 1, 1}}) {
    const PlayerMetadata read = PlayerMetadata::Parse(c.text);
    EXPECT_EQ(read.avatarId, c.avatarId) << c.text;
    EXPECT_EQ(read.gemsCollectionId, c.gemsCollectionId) << c.text;
  }
}

}  // namespace
}  // namespace game

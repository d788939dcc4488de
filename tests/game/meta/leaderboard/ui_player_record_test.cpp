/*
 * Drives one leaderboard row through SetData and reads back what its labels and pictures show. The
 * fixture writes the tuning data and a row template, loads the canvas, sets the player's id to
 * "me" and instantiates the row under the canvas. Each test then calls Show with a user, rank and
 * metadata text, often several times on the same row, so a later call must also undo what an
 * earlier one left.
 */
#include "game/meta/leaderboard/ui_player_record.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "framework/data/definitions/user_property_asset.h"
#include "framework/player/profile/user_data.h"
#include "game/meta/meta_fixture.h"

namespace game {
namespace {

// A row with every part set: two rank frames and two rank colours, avatars 3 and 4, and a tier 7.
class UIPlayerRecordTest : public meta_test::MetaTest {
 protected:
  void SetUp() override {
    MetaTest::SetUp();
    // MetaTest::SetUp writes this same path, so the base call has to come first for these avatars
    // and this tier to be the ones in place.
    WriteContent("GameAssets/GameConfig.json", R"({
      "avatarConfigs": [{"elements": [{"id": 3, "avatarSprite": "avatar_fox"}, {"id": 4, "avatarSprite": "avatar_owl"}]}],
      "gemsCollectionConfigs": [{"gemsCollections": [{"id": 7, "icon": "feature_gems", "startLevel": 1, "endLevel": 100}]}]})");
    WriteContent("templates/row.json", R"({"name": "Row", "components": [{"type": "RectTransform"},
      {"type": "UIPlayerRecord", "nameText": "Name", "scoreText": "Score", "rankText": "Rank", "userIdText": "Id",
       "playerAvatar": "Avatar", "playerNameBG": "Plate", "gemsCollectionIcon": "Gems", "rankFrameImage": "Frame",
       "myFrame": "Mine", "defaultAvatar": "avatar_panda", "rankFrames": ["icon_medal_gold", "icon_medal_silver"],
       "rankTextDefaultColor": "#ffffff", "rankTextColors": ["#ff0000", "#00ff00"],
       "playerBGColor": "#00ff00", "otherBGColor": "#0000ff"}],
      "children": [)" + Label("Name") + "," +
                                           Label("Score") + "," + Label("Rank") + "," + Label("Id") + "," +
                                           Picture("Avatar") + "," + Picture("Plate") + "," + Picture("Gems") + "," +
                                           Picture("Frame") + "," + Picture("Mine") + "]}");
    LoadUi();
    orvix::UserData::SetAttr(std::string_view(orvix::UserPropertyDefinition::kUserId), std::string("me"));
    // The row hangs under the canvas that LoadUi creates, so it can't be made earlier. row_ is a
    // plain pointer that doesn't own the row.
    row_ = engine::scene::Instantiate("row", &Canvas()).GetComponent<UIPlayerRecord>();
  }
  static std::string Label(const char* name) {
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "RectTransform"}, {"type": "Text"}]})";
  }
  static std::string Picture(const char* name) {
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "RectTransform"}, {"type": "Image"}]})";
  }
  // Every row gets the score 42, which the last test expects as text. The rank isn't a constructor
  // argument, so it is set before SetData hands the score to the row.
  void Show(const std::string& user, int rank, const std::string& metadata, const std::string& name = "Ann") {
    auto score = std::make_shared<orvix::LeaderboardScore>(user, name, 42, metadata);
    score->UpdateRank(rank);
    row_->SetData(score);
  }
  UIPlayerRecord* row_ = nullptr;
};

TEST_F(UIPlayerRecordTest, TheFirstRanksGetTheirFrameAndColourAndEveryOtherRankTheDefault) {
  struct Case {
    int rank;
    bool framed;
    const char* sprite;
    engine::Color colour;
  };
  // Ranks count from 1 and the lists from 0: rank 2 takes entry 1, the silver medal and #00ff00.
  // Rank 3 lies past both entries and -1 before them, so each falls back to white without a frame.
  for (const Case& c :
       {Case{1, true, "icon_medal_gold", {1, 0, 0, 1}}, Case{2, true, "icon_medal_silver", {0, 1, 0, 1}},
        Case{3, false, nullptr, {1, 1, 1, 1}}, Case{-1, false, nullptr, {1, 1, 1, 1}}}) {
    Show("other", c.rank, "");
    EXPECT_EQ(row_->rankFrameImage->Owner().ActiveSelf(), c.framed) << c.rank;
    // A hidden frame has no expected sprite, so the picture is compared only for framed ranks.
    if (c.sprite) EXPECT_EQ(row_->rankFrameImage->Sprite(), c.sprite) << c.rank;
    EXPECT_EQ(row_->rankText->color, c.colour) << c.rank;
    EXPECT_EQ(row_->rankText->GetText(), std::to_string(c.rank));
  }
}

TEST_F(UIPlayerRecordTest, TheMetadataPicksTheAvatarAndBadgeAndAnEmptyOrMalformedTextDrawsTheFallback) {
  Show("other", 5, R"({"id":0,"name":"","avatarId":4,"gemsCollectionId":7})");
  EXPECT_EQ(row_->playerAvatar->Sprite(), "avatar_owl");
  EXPECT_EQ(row_->gemsCollectionIcon->Sprite(), "feature_gems");
  // No avatar 1 in these sets: the default picture.
  for (const char* text : {"", "{not json", R"({"avatarId":"4"})"}) {
    Show("other", 5, text);
    EXPECT_EQ(row_->playerAvatar->Sprite(), "avatar_panda") << text;
    // The row keeps the text it was given, even when it can't be parsed.
    EXPECT_EQ(row_->playerMetadata, text);
  }
  // This text parses well but names an avatar that is in no set, a different way to reach the
  // default picture.
  Show("other", 5, R"({"avatarId":99})");
  EXPECT_EQ(row_->playerAvatar->Sprite(), "avatar_panda");
}

TEST_F(UIPlayerRecordTest, OnlyThePlayersOwnRowIsMarkedAndNamesShowAsTyped) {
  Show("me", 4, "", "<b>x</b> [y]");
  EXPECT_TRUE(row_->myFrame->Owner().ActiveSelf());
  EXPECT_EQ(row_->playerNameBG->color, (engine::Color{0, 1, 0, 1}));
  EXPECT_FALSE(row_->nameText->RichText());
  EXPECT_EQ(row_->nameText->GetText(), "<b>x</b> [y]");
  EXPECT_EQ(row_->nameText->color, (engine::Color{0, 0, 0, 1}));
  // The row that was just marked as the player's own is filled again, so the mark and the plate
  // colour must be reset and not merely left unset.
  Show("other", 4, "");
  EXPECT_FALSE(row_->myFrame->Owner().ActiveSelf());
  EXPECT_EQ(row_->playerNameBG->color, (engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(row_->userIdText->GetText(), "other");
  EXPECT_EQ(row_->scoreText->GetText(), "42");
}

}  // namespace
}  // namespace game

/*
 * Tests the promotion widgets by building them from JSON templates and checking what their slots,
 * stars, pictures and buttons do. SetUp writes the templates, puts a recorder in place of the link
 * handler and waits for FirebaseManager. The selection tests serve a list, start the fetch with
 * IGP::Init, and create their widgets while it is still running, since a widget listens for the
 * end of a fetch under way. Frames then run until the fetch is over, and the slots are checked.
 */
#include "framework/promotion/ui_game_selection.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/device/link_opener.h"
#include "engine/net/http_client.h"
#include "engine/runtime/services.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "framework/online/backend/firebase_manager.h"
#include "framework/promotion/promotion_fixture.h"

namespace orvix {
namespace {

using promotion_test::PromotionTest;

// The widget's fields refer to the children by name. Android starts hidden and Apple shown, the
// reverse of what the store test expects, so the widget has to switch both. The Label between S2
// and S3 has no Image and must not be counted as a star.
constexpr const char* kInfo = R"({"name": "Game", "components": [{"type": "RectTransform"},
  {"type": "UIGameSelectionInfo", "nameText": "Name", "storeText": "Store", "gameIcon": "Icon", "gameImage": "Image",
   "openButton": "Open", "policyButton": "Policy", "rankPoint": "Stars", "androidNode": "Android", "iOSNode": "Apple"}],
 "children": [
  {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
  {"name": "Store", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
  {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
  {"name": "Image", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
  {"name": "Open", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
  {"name": "Policy", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
  {"name": "Android", "active": false, "components": [{"type": "RectTransform"}]},
  {"name": "Apple", "components": [{"type": "RectTransform"}]},
  {"name": "Stars", "components": [{"type": "RectTransform"}, {"type": "UIGameRankPoint"}], "children": [
    {"name": "S1", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "S2", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "S3", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "S4", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "S5", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]})";

// Both slots are instances of test/game, so kInfo has to be written as content too before this one
// can be instantiated.
constexpr const char* kSelection = R"({"name": "Selection", "components": [{"type": "RectTransform"},
  {"type": "UIGameSelection", "game1": "One", "game2": "Two"}],
 "children": [{"name": "One", "template": "test/game"}, {"name": "Two", "template": "test/game"}]})";

class UIGameSelectionTest : public PromotionTest {
 protected:
  void SetUp() override {
    PromotionTest::SetUp();
    WriteContent("templates/test/game.json", kInfo);
    WriteContent("templates/test/selection.json", kSelection);
    // Links the widgets open end up in opened_, in the order of the clicks.
    engine::SetLinkHandler([this](std::string_view url) { opened_.emplace_back(url); });
    FirebaseManager::Init();
    FramesUntil([] { return FirebaseManager::Initialized(); });
  }
  void TearDown() override {
    // The handler holds a pointer to this fixture, so it is removed before the fixture goes.
    engine::SetLinkHandler({});
    PromotionTest::TearDown();
  }

  // Serves games with the ids 1 to count, each with a picture path of its own: game 2 has
  // /pictures/g2.png. A count of 0 gives an empty list.
  void ServeGames(int count) {
    std::string data;
    for (int i = 1; i <= count; ++i) {
      if (!data.empty()) data += ",";
      data += R"({"Id":")" + std::to_string(i) + R"(","Name":"Game )" + std::to_string(i) +
              R"(","Identifier":"com.example.g)" + std::to_string(i) + R"(","ImageUrl":")" +
              PictureUrl("g" + std::to_string(i)) + R"(","AndroidRankPoint":3.5,"PolicyLink":"https://example.com/)" +
              std::to_string(i) + R"("})";
    }
    ServeList(R"({"result":0,"data":[)" + data + "]}");
  }

  // Reads the slot's own active flag, whatever the state of its parents.
  static bool Shown(const engine::Handle<UIGameSelectionInfo>& slot) { return slot->Owner().ActiveSelf(); }

  std::vector<std::string> opened_;
};

// Star i, counted from 0, is expected to show the rating less i, held between 0 and 1. For 3.5 the
// fourth star gets 3.5 - 3 = 0.5 and the fifth nothing; 7 fills all five and -1 none.
TEST_F(UIGameSelectionTest, StarsFillFromTheLeftUpToTheRating) {
  auto& game = *engine::scene::Instantiate("test/game").GetComponent<UIGameSelectionInfo>();
  UIGameRankPoint& stars = *game.rankPoint;
  ASSERT_EQ(stars.stars.size(), 5u) << "the child images, and only they";
  EXPECT_EQ(stars.stars[0]->imageType, engine::ImageType::Filled);
  struct Case {
    float rating;
    std::vector<float> fills;
  };
  // The cases reuse the same stars, so a rating of 0 right after 3.5 also shows that old fills are
  // cleared.
  for (const Case& c : {Case{3.5f, {1, 1, 1, 0.5f, 0}}, Case{0, {0, 0, 0, 0, 0}}, Case{5, {1, 1, 1, 1, 1}},
                        Case{7, {1, 1, 1, 1, 1}}, Case{-1, {0, 0, 0, 0, 0}}, Case{0.25f, {0.25f, 0, 0, 0, 0}}}) {
    stars.SetValue(c.rating);
    std::vector<float> fills;
    for (const auto& star : stars.stars) fills.push_back(star->fillAmount);
    EXPECT_EQ(fills, c.fills) << c.rating;
  }
}

TEST_F(UIGameSelectionTest, AGameShowsItsNameStarsAndPicturesAndItsButtonsOpenTheStoreAndThePolicy) {
  auto& game = *engine::scene::Instantiate("test/game").GetComponent<UIGameSelectionInfo>();
  Frame();
  EXPECT_EQ(game.storeText->GetText(), "Google Play");
  EXPECT_TRUE(game.androidNode->ActiveSelf());
  EXPECT_FALSE(game.iOSNode->ActiveSelf());
  game.openButton->onClick.Raise();
  EXPECT_TRUE(opened_.empty()) << "no game yet";

  std::shared_ptr<IGPGameInfo> info = Game("4", PictureUrl("lantern"));
  // Two full stars and a half one, so the half is on the star with index 2.
  info->AndroidRankPoint = 2.5f;
  game.SetData(info);
  EXPECT_EQ(game.nameText->GetText(), "Game 4");
  EXPECT_FLOAT_EQ(game.rankPoint->stars[2]->fillAmount, 0.5f);
  // The icon and the large image are both filled from the one ImageUrl.
  FramesUntil([&] { return game.gameImage->GetBitmap() && game.gameIcon->GetBitmap(); });
  EXPECT_EQ(game.gameImage->GetBitmap()->pixels, PictureNamed("lantern").pixels);

  game.openButton->onClick.Raise();
  game.policyButton->onClick.Raise();
  // The slot holds the same shared object, so the next click reads the changed link. It is not
  // opened, and opened_ stays at two entries.
  info->PolicyLink = "javascript:alert(1)";
  game.policyButton->onClick.Raise();
  EXPECT_EQ(opened_,
            (std::vector<std::string>{"market://details?id=com.example.game4", "https://example.com/4/privacy"}));

  // A game whose picture fails clears the slot; a late picture of the game before does not land on it.
  std::shared_ptr<IGPGameInfo> broken = Game("5", PictureUrl("missing"));
  // No frame runs between the two calls, so the kite downloads are still under way when the broken
  // game takes the slot.
  game.SetData(Game("6", PictureUrl("kite")));
  game.SetData(broken);
  // Every answer in, however late the loaded machine made it.
  FramesUntil([this] {
    // Two hits a path, because icon and image both ask for the picture. A hit is counted when the
    // request arrives, not when its answer is in, so the pending count has to reach zero as well.
    return Hits("/pictures/missing.png") == 2 && Hits("/pictures/kite.png") == 2 && engine::Http().PendingCount() == 0;
  });
  // Leaves the finished downloads a few frames to reach the widget; a kite picture that still
  // landed would be seen by the checks below.
  Frame(5);
  EXPECT_FALSE(game.gameImage->GetBitmap());
  EXPECT_FALSE(game.gameIcon->GetBitmap());
}

// Follows one widget through a fetch, repeated draws and a second, shorter list. With two games
// both slots are filled with different ones; with one game neither slot is shown.
TEST_F(UIGameSelectionTest, TwoGamesShowBothEachOnceAndOneGameHidesBoth) {
  ServeGames(2);
  // The list is served first, since this call starts the fetch that reads it.
  IGP::Init();
  auto& selection = *engine::scene::Instantiate("test/selection").GetComponent<UIGameSelection>();
  EXPECT_TRUE(selection.fechtDoneListenning);
  EXPECT_FALSE(Shown(selection.game1));
  EXPECT_FALSE(Shown(selection.game2));
  FramesUntil([] { return !IGP::Fetching(); });
  EXPECT_FALSE(selection.fechtDoneListenning);
  ASSERT_TRUE(Shown(selection.game1));
  ASSERT_TRUE(Shown(selection.game2));

  std::set<std::string> firsts;
  // Disabling and enabling the widget makes it draw again. If the two orders are equally likely,
  // the chance that 40 draws all put the same game first is 2 / 2^40, about two in a trillion, so
  // the check after the loop does not fail by bad luck.
  for (int draw = 0; draw < 40; ++draw) {
    selection.Owner().SetActive(false);
    selection.Owner().SetActive(true);
    ASSERT_NE(selection.game1->gameInfo, selection.game2->gameInfo);
    firsts.insert(selection.game1->gameInfo->Id);
  }
  EXPECT_EQ(firsts, (std::set<std::string>{"1", "2"})) << "either game may come first";

  // The new list takes effect through a new fetch, and the widget shows it after it has been
  // enabled again.
  ServeGames(1);
  IGP::Init();
  FramesUntil([] { return !IGP::Fetching(); });
  selection.Owner().SetActive(false);
  selection.Owner().SetActive(true);
  EXPECT_FALSE(Shown(selection.game1));
  EXPECT_FALSE(Shown(selection.game2));
}

// Two widgets wait for the same fetch and one is disabled before it ends. The one left on is the
// control: it shows that the end of the fetch was announced and that the list had games to show.
TEST_F(UIGameSelectionTest, AWidgetDisabledDuringTheFetchNoLongerListens) {
  ServeGames(3);
  IGP::Init();
  auto& listening = *engine::scene::Instantiate("test/selection").GetComponent<UIGameSelection>();
  auto& away = *engine::scene::Instantiate("test/selection").GetComponent<UIGameSelection>();
  EXPECT_TRUE(away.fechtDoneListenning);
  // Disables the component alone; its object stays active, so the slots are not hidden by a
  // parent.
  away.SetEnabled(false);
  EXPECT_FALSE(away.fechtDoneListenning);
  FramesUntil([] { return !IGP::Fetching(); });
  EXPECT_TRUE(Shown(listening.game1));
  EXPECT_FALSE(Shown(away.game1)) << "it heard nothing";
  // The slot was not just left hidden: no game was handed to it.
  EXPECT_FALSE(away.game1->gameInfo);
}

}  // namespace
}  // namespace orvix

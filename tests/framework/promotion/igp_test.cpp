/*
 * Follows the list of promoted games from its download to its use. IGP::Init starts a fetch that
 * waits for the backend, stores the list and has the missing pictures put into files, and it
 * reports its end through OnFetchDone whether or not it succeeded. The fetch advances as frames
 * run, so the tests step frames until Fetching() turns false. Pictures asked for later are also
 * held in memory, and store and policy links go through a replaceable link handler.
 */
#include "framework/promotion/igp.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/device/link_opener.h"
#include "engine/device/save_file_store.h"
#include "framework/online/backend/firebase_manager.h"
#include "framework/promotion/igp_resource_manager.h"
#include "framework/promotion/promotion_fixture.h"
#include "logged_errors.h"

namespace orvix {
namespace {

using promotion_test::PromotionTest;

class IGPTest : public PromotionTest {
 protected:
  void SetUp() override {
    PromotionTest::SetUp();
    IGP::OnFetchDone().Add([this] { ++fetchesDone_; });
    // Records the links in place of opening them, so the tests can compare the exact text handed
    // over.
    engine::SetLinkHandler([this](std::string_view url) { opened_.emplace_back(url); });
  }
  void TearDown() override {
    // The handler captures this fixture and must be removed before the fixture is destroyed, or a
    // later link would call into a dead object.
    engine::SetLinkHandler({});
    PromotionTest::TearDown();
  }

  // Builds the service's answer from pairs of id and picture name: {"1", "jar"} becomes "Game 1"
  // with the identifier com.example.g1. The values are inserted unescaped, so they must not
  // contain quotes or backslashes.
  std::string ListOf(const std::vector<std::pair<std::string, std::string>>& games) {
    std::string data;
    for (const auto& [id, picture] : games) {
      if (!data.empty()) data += ",";
      data += R"({"Id":")" + id + R"(","Name":"Game )" + id + R"(","Identifier":"com.example.g)" + id +
              R"(","ImageUrl":")" + PictureUrl(picture) +
              R"(","AndroidRankPoint":4.5,"PolicyLink":"https://example.com"})";
    }
    return R"({"result":0,"data":[)" + data + "]}";
  }

  void StartBackend() {
    FirebaseManager::Init();
    FramesUntil([] { return FirebaseManager::Initialized(); });
  }

  // Needs StartBackend first, since a fetch does not proceed until the backend is initialized.
  void FetchAgain() {
    IGP::Init();
    FramesUntil([] { return !IGP::Fetching(); });
  }

  int fetchesDone_ = 0;
  std::vector<std::string> opened_;
};

TEST_F(IGPTest, TheFetchWaitsForTheBackendThenKeepsTheListAndPrecachesThePicturesNotFreshInFiles) {
  ServeList(ListOf({{"1", "jar"}, {"2", "kite"}}));
  // Puts game 1's picture into its file before the fetch, so precaching finds it fresh.
  IGPResourceManager::SaveToFile("img_1", PictureNamed("jar"));
  EXPECT_FALSE(IGP::Fetching());
  EXPECT_FALSE(IGP::GameSelectionInfos());

  IGP::Init();
  Frame(5);
  EXPECT_TRUE(IGP::Fetching());
  EXPECT_EQ(Hits("/igp/game-selections"), 0) << "the backend has not started";
  StartBackend();
  FramesUntil([] { return !IGP::Fetching(); });
  EXPECT_EQ(fetchesDone_, 1);
  ASSERT_TRUE(IGP::GameSelectionInfos());
  ASSERT_EQ(IGP::GameSelectionInfos()->size(), 2u);
  EXPECT_EQ(IGP::GameSelectionInfos()->at(1)->Name, "Game 2");
  EXPECT_FLOAT_EQ(IGP::GameSelectionInfos()->at(1)->AndroidRankPoint, 4.5f);
  EXPECT_TRUE(IGP::HaveGameSelection());

  // Game 1's picture is fresh in its file; game 2's picture and icon are both fetched.
  FramesUntil([] { return engine::SaveFileStore().Exists("igp_img_2") && engine::SaveFileStore().Exists("igp_ic_2"); });
  // Extra frames give an unwanted request for game 1 time to appear before zero is checked. Its
  // icon has no file either, yet the fresh picture is enough for nothing to be fetched from that
  // address.
  Frame(10);
  EXPECT_EQ(Hits("/pictures/kite.png"), 2);
  EXPECT_EQ(Hits("/pictures/jar.png"), 0);
  EXPECT_TRUE(engine::SaveFileStore().Exists("igp_ic_2"));
}

TEST_F(IGPTest, AFailedFetchEndsNormallyAndLeavesTheListAsItWas) {
  StartBackend();
  ServeList(R"({"result":0,"data":[]})", 500);
  testing_support::ExpectLoggedError("The promoted games did not load");
  FetchAgain();
  EXPECT_EQ(fetchesDone_, 1);
  EXPECT_FALSE(IGP::GameSelectionInfos()) << "absent at first, and still absent";

  ServeList(ListOf({{"1", "jar"}}));
  FetchAgain();
  ASSERT_TRUE(IGP::GameSelectionInfos());
  EXPECT_FALSE(IGP::HaveGameSelection()) << "one game is no selection";

  // Two different failures: a successful status with a body that cannot be parsed, and a parseable
  // body with an error status. Both must leave the one game from the last good fetch in place.
  for (const auto& [body, status] : {std::pair<std::string, int>{"not json", 200}, {"{}", 404}}) {
    ServeList(body, status);
    testing_support::ExpectLoggedError("The promoted games did not load");
    FetchAgain();
    ASSERT_TRUE(IGP::GameSelectionInfos()) << body;
    EXPECT_EQ(IGP::GameSelectionInfos()->size(), 1u) << body;
  }
  // One fetch failed with 500, one succeeded and two failed in the loop, so the event fired four
  // times. No pending errors means each announced message was really logged.
  EXPECT_EQ(fetchesDone_, 4);
  EXPECT_EQ(testing_support::PendingExpectedErrors(), 0);

  // An unreachable service is only a warning.
  auto profile = std::make_shared<ProfileConfig>("Away");
  // Nothing listens on this port, so the connection itself fails. No error is announced beforehand
  // because this case logs none.
  profile->leaderboardUrl = "http://127.0.0.1:" + std::to_string(testing_support::UnusedLoopbackPort());
  GlobalConfig::Ins()->SetSelectedProfile(profile);
  FetchAgain();
  EXPECT_EQ(IGP::GameSelectionInfos()->size(), 1u);
}

TEST_F(IGPTest, PicturesAndIconsAreKeptInMemoryApart) {
  std::shared_ptr<IGPGameInfo> game = Game("9", PictureUrl("lantern"));
  IGP::Texture icon = Await(IGP::GetGameIconAsync(game));
  ASSERT_TRUE(icon);
  // With the file gone, the second answer could only come from memory or a new download, and the
  // hit count rules out the download.
  engine::SaveFileStore().Delete("igp_ic_9");
  EXPECT_EQ(Await(IGP::GetGameIconAsync(game)), icon) << "the second answer comes from memory";
  EXPECT_EQ(Hits("/pictures/lantern.png"), 1);

  IGP::Texture image = Await(IGP::GetGameImageAsync(game));
  ASSERT_TRUE(image);
  // Both have the same address and so the same content; being unequal means that they are two
  // separate objects.
  EXPECT_NE(image, icon);
  EXPECT_EQ(Hits("/pictures/lantern.png"), 2) << "the icon is not the picture";
  EXPECT_FALSE(Await(IGP::GetGameImageAsync(Game("10", "ftp://example.com/a.png"))));
}

TEST_F(IGPTest, TheStoreLinkEscapesTheIdentifierAndOnlyWebAddressesOpenAsPolicies) {
  IGPGameInfo game;
  IGP::OpenStore(game);
  EXPECT_TRUE(opened_.empty()) << "no identifier, no store page";
  game.Identifier = "com.example.jar";
  IGP::OpenStore(game);
  // Unescaped, the & would start a second query parameter and the # would cut off the rest as a
  // fragment. They become %26 and %23, the slash %2F and the space %20, while the dots stay as
  // they are.
  game.Identifier = "x&referrer=evil#/../y z";
  IGP::OpenStore(game);
  EXPECT_EQ(opened_, (std::vector<std::string>{"market://details?id=com.example.jar",
                                               "market://details?id=x%26referrer%3Devil%23%2F..%2Fy%20z"}));

  opened_.clear();
  for (const char* link : {"https://example.com/privacy", "HTTP://example.com/p?a=1", "javascript:alert(1)",
                           "file:///etc/passwd", "intent://scan/#Intent;end", "market://details?id=x", "https://",
                           "https:///path", "https://exa mple.com", "", "example.com/privacy"}) {
    game.PolicyLink = link;
    IGP::OpenPolicy(game);
  }
  EXPECT_EQ(opened_, (std::vector<std::string>{"https://example.com/privacy", "HTTP://example.com/p?a=1"}));
}

}  // namespace
}  // namespace orvix

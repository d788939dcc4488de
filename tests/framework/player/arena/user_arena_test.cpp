/*
 * Drives the season pass through stats, the clock and server answers, and checks its level,
 * experience, waiting rewards and league reward. Experience enters as a rise of one stat, which
 * the pass turns into completed levels; completed levels wait in the claim lists until a claim
 * turns them into coins. A season has to be begun by a check before experience counts, so the
 * tests call CheckSeason or log in first, or load a document. The second fixture repeats the main
 * paths with the pass mirrored in the player's cloud document.
 */
#include "framework/player/arena/user_arena.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/value.h"
#include "framework/data/features/arena_asset.h"
#include "framework/data/layers/layer_helper.h"
#include "framework/data/unlock/user_stat_source.h"
#include "framework/player/core/core_handler.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/hub_fixture.h"
#include "framework/player/profile/user_data.h"
#include "framework/startup/profile_config.h"

namespace player_test {
namespace {

using engine::DateTime;
using engine::ParseJson;
using engine::Value;
using orvix::StatValue;
using orvix::UserArena;
using orvix::UserData;
using Levels = std::vector<std::int32_t>;

// These ids must match the contentId and stat ids written in kArena below.
constexpr int kCoin = 1001;
constexpr int kPoints = 8;   // the experience
constexpr int kPremium = 9;  // 1 = the premium pass is paid
constexpr int kTier = 12;    // the league

// Levels needing 100, 200, 300 and 100; the final level 5 needs 500. Every reward is coins, so that each grant
// shows in the balance: level n gives n free and 10 n premium, the final level 50, league n gives 100 n.
const char* const kArena = R"({"leagueStatId": 12, "seasonDuration": 30, "requireStatId": 8, "premiumStatId": 9,
  "requireDescription": "{0} XP to go",
  "leagues": [
    {"league": 1, "statValue": 1, "reward": {"id": 91, "currencies": [{"contentId": 1001, "amount": {"min": 100, "max": 100}}]}},
    {"league": 2, "statValue": 2, "reward": {"id": 92, "currencies": [{"contentId": 1001, "amount": {"min": 200, "max": 200}}]}}],
  "levels": [
    {"level": 1, "requireValue": 100,
     "reward": {"id": 11, "currencies": [{"contentId": 1001, "amount": {"min": 1, "max": 1}}]},
     "premiumReward": {"id": 21, "currencies": [{"contentId": 1001, "amount": {"min": 10, "max": 10}}]}},
    {"level": 2, "requireValue": 200,
     "reward": {"id": 12, "currencies": [{"contentId": 1001, "amount": {"min": 2, "max": 2}}]},
     "premiumReward": {"id": 22, "currencies": [{"contentId": 1001, "amount": {"min": 20, "max": 20}}]}},
    {"level": 3, "requireValue": 300,
     "reward": {"id": 13, "currencies": [{"contentId": 1001, "amount": {"min": 3, "max": 3}}]},
     "premiumReward": {"id": 23, "currencies": [{"contentId": 1001, "amount": {"min": 30, "max": 30}}]}},
    {"level": 4, "requireValue": 100}],
  "finalLevel": {"level": 5, "requireValue": 500,
                 "reward": {"id": 15, "currencies": [{"contentId": 1001, "amount": {"min": 50, "max": 50}}]}}})";

// Every test starts from kArena; a test that needs other content overwrites the asset before its
// first use of the pass.
class ArenaTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    WriteContent("GameAssets/ArenaAsset.json", kArena);
  }

  static std::shared_ptr<UserArena> Part() { return UserArena::Ins(); }
  // The check is asynchronous, so frames are run to let it finish. A failed ASSERT leaves only
  // this helper, and the calling test goes on.
  void CheckSeason() {
    engine::Task<> check = Part()->UpdateSeason();
    Frame(5);
    ASSERT_TRUE(check.IsDone() && !check.Failed());
  }
  static void Gain(int points) { UserData::AddStat(kPoints, StatValue(points)); }
  // The rewards are whole amounts with min equal to max, so tests can compare balances exactly.
  static double Coins() { return orvix::UserCurrency::Get(kCoin)->Value(); }
  // Server seasons, answered with this JSON text.
  void UseServerSeasons(const std::string& answer, bool cloud = false) {
    // This profile replaces the selected one, so a test on cloud storage has to pass `cloud`, or
    // the switches for it would be off in the new profile.
    auto profile = std::make_shared<orvix::ProfileConfig>("Seasons");
    profile->syncArena = true;
    profile->authenticateUser = cloud;
    profile->storeRemoteData = cloud;
    orvix::GlobalConfig::Ins()->SetSelectedProfile(profile);
    Answer("arena-get", answer);
  }
  // "level exp [claims] [premium claims]"
  static std::string Pass() {
    // Writes a level list as "[1,2]"; a text longer than the opening bracket means that a comma is
    // due.
    auto list = [](const Levels& levels) {
      std::string text = "[";
      for (std::int32_t level : levels) text += (text.size() > 1 ? "," : "") + std::to_string(level);
      return text + "]";
    };
    std::shared_ptr<UserArena> part = Part();
    return std::to_string(part->Level()) + " " + std::to_string(part->EXP()) + " " + list(part->claims) + " " +
           list(part->premiumClaims);
  }
};

TEST_F(ArenaTest, TheFirstCheckBeginsSeasonOneAndTheEndOfASeasonBeginsTheNext) {
  // Earned with no season running: the stat rises, but the pass stays at level -1, and the 70 is
  // not carried into season 1.
  Gain(70);
  EXPECT_EQ(Part()->Season(), 0);
  EXPECT_EQ(Part()->Level(), -1) << "no experience before the first season";
  int seasons = 0;
  // Added before the first check, so the beginning of season 1 is counted as well.
  Part()->onNewSeason.Add([&seasons] { ++seasons; });

  CheckSeason();
  EXPECT_EQ(Part()->Season(), 1);
  EXPECT_EQ(Pass(), "1 0 [] []");
  EXPECT_EQ(Part()->nextSeasonTime, DateTime::FromCivil(2026, 4, 1));
  EXPECT_EQ(UserData::Stat(kPoints), StatValue(0)) << "the season starts the stat over";

  // Enough for level 2 with 50 left, so that the return to "1 0" below shows a real reset.
  Gain(150);
  CheckSeason();
  EXPECT_EQ(seasons, 1) << "the season has not ended";

  // Seven hours past the end. The next end is 1 May at midnight, 30 days after 1 April, so the
  // hour of the late check does not shift it.
  SetClock(DateTime::FromCivil(2026, 4, 1, 7));
  CheckSeason();
  EXPECT_EQ(seasons, 2);
  EXPECT_EQ(Part()->Season(), 2);
  EXPECT_EQ(Pass(), "1 0 [] []");
  EXPECT_EQ(Part()->nextSeasonTime, DateTime::FromCivil(2026, 5, 1));
  EXPECT_EQ(Part()->LeagueReward(), -1) << "local seasons leave no league reward";
}

TEST_F(ArenaTest, ExperienceCompletesLevelsByTheirOwnRequirementsAndAFallingStatTakesNothing) {
  CheckSeason();
  // 350 pays level 1 (100) and level 2 (200) and leaves 50 towards level 3.
  Gain(350);
  EXPECT_EQ(Pass(), "3 50 [1,2] []");
  // The fall from 350 to 100 takes no experience but becomes the new base, so the step to 150 adds
  // 50, not 150.
  UserData::SetStat(kPoints, StatValue(100));
  EXPECT_EQ(Pass(), "3 50 [1,2] []");
  UserData::SetStat(kPoints, StatValue(150));
  EXPECT_EQ(Pass(), "3 100 [1,2] []") << "the rise counts from the lowered value";

  // 100 + 500 = 600 at level 3: 300 completes it, 100 completes level 4, and 200 stays on level 5.
  // Level 4 enters the claims although it defines no reward.
  Gain(500);
  EXPECT_EQ(Pass(), "5 200 [1,2,3,4] []") << "the level stops at the final level";
  EXPECT_TRUE(Part()->IsMaxLevel());
  EXPECT_EQ(Part()->Require(), 500);
  EXPECT_FALSE(Part()->CanClaimFinalReward());
  double coins = Coins();
  // With 200 of 500 the claim must leave the balance alone.
  Part()->ClaimFinalReward();
  EXPECT_EQ(Coins(), coins);

  // 200 + 300 reaches exactly 500, which is enough. The claim uses it up and moves the pass to
  // level 6, past the last one defined.
  Gain(300);
  ASSERT_TRUE(Part()->CanClaimFinalReward());
  Part()->ClaimFinalReward();
  EXPECT_EQ(Coins(), coins + 50);
  EXPECT_EQ(Pass(), "6 0 [1,2,3,4] []");
  EXPECT_EQ(Part()->RequireDescription(), "500 XP to go") << "beyond the final level it is earned again";
  Gain(500);
  EXPECT_TRUE(Part()->CanClaimFinalReward());
}

TEST_F(ArenaTest, TheRequirementIsTheCurrentLevelsWhereOneIsDefined) {
  std::string arena = kArena;
  // A count of 0 inserts the extra level 5 in front of level 4. If the text of level 4 in kArena
  // changes, find fails and replace throws std::out_of_range.
  arena.replace(arena.find(R"({"level": 4, "requireValue": 100})"), 0, R"({"level": 5, "requireValue": 400}, )");
  WriteContent("GameAssets/ArenaAsset.json", arena);
  CheckSeason();
  // 100 + 200 + 300 + 100 = 700, so the pass stands on level 5 with nothing left over.
  Gain(700);
  ASSERT_EQ(Pass(), "5 0 [1,2,3,4] []");
  EXPECT_EQ(Part()->Require(), 400) << "the last level has a definition of its own";
  // 500 covers both the 400 and the 500, so the claim goes through and moves the pass to level 6.
  Gain(500);
  Part()->ClaimFinalReward();
  EXPECT_EQ(Part()->Require(), 500) << "beyond it, the final level's";
}

TEST_F(ArenaTest, PayingThePremiumPassOpensTheCompletedLevelsOnce) {
  CheckSeason();
  Gain(350);
  UserData::SetStat(kPremium, StatValue(1));
  EXPECT_TRUE(Part()->PaidPremium());
  EXPECT_EQ(Pass(), "3 50 [1,2] [1,2]");
  // Stands for a player who has already taken the premium reward of level 1. Setting the stat to 1
  // again must not put it back.
  Part()->premiumClaims = {2};
  UserData::SetStat(kPremium, StatValue(1));
  EXPECT_EQ(Part()->premiumClaims, Levels{2}) << "a second notice of the same value adds nothing";
  // 50 + 250 is exactly the 300 of level 3. The level joins both lists, while premium level 1
  // stays gone.
  Gain(250);
  EXPECT_EQ(Pass(), "4 0 [1,2,3] [2,3]") << "a level completed after paying opens both";
}

TEST_F(ArenaTest, AClaimGrantsAWaitingRewardOnceAndAnythingElseChangesNothing) {
  CheckSeason();
  // Completes level 1 only, so exactly one free and, with the pass paid, one premium reward are
  // waiting.
  Gain(100);
  UserData::SetStat(kPremium, StatValue(1));
  std::vector<std::string> heard;
  Part()->Subscribe("", LogTo("", heard), false);
  double coins = Coins();

  // Level 2 is the current level and not completed, so it has no waiting reward.
  Part()->ClaimReward(2, false);
  EXPECT_TRUE(heard.empty()) << "nothing waited, so nobody is told";
  Part()->ClaimReward(1, false);
  EXPECT_EQ(Coins(), coins + 1);
  EXPECT_EQ(heard.size(), 1u);
  Part()->ClaimReward(1, false);
  EXPECT_EQ(Coins(), coins + 1) << "claimed already";
  EXPECT_FALSE(Part()->CanClaimReward(1, false));
  EXPECT_TRUE(Part()->CanClaimReward(1, true));
  EXPECT_TRUE(Part()->HaveRewardCanClaim());
  // The free and the premium side are claimed apart: 1 coin before, 10 now, 11 in all.
  Part()->ClaimReward(1, true);
  EXPECT_EQ(Coins(), coins + 11);
  EXPECT_FALSE(Part()->HaveRewardCanClaim());

  // The test makes no save of its own before the restart. Had a claim paid coins without storing
  // its list, the reward would be waiting again here.
  RestartPlayer();
  EXPECT_FALSE(Part()->HaveRewardCanClaim()) << "each claim was written with its grant";
}

TEST_F(ArenaTest, TheLevelRewardsFollowTheLayerInForceWhenTheSeasonBegan) {
  std::string arena = kArena;
  // Swaps the opening brace for one followed by the layer settings, leaving the rest of kArena as
  // it was.
  arena.replace(arena.find('{'), 1, R"({"layerEnabled": true, "layerGroupId": 7,)");
  WriteContent("GameAssets/ArenaAsset.json", arena);
  WriteContent("GameAssets/LayerAsset.json", R"({"groups": [{"id": 7, "name": "Level", "statId": 7}], "datas": [
      {"id": 6501, "groupId": 7, "requireValue": 0, "battlePassLevels": [{"level": 1,
          "reward": {"id": 51, "currencies": [{"contentId": 1001, "amount": {"min": 5, "max": 5}}]}}]},
      {"id": 6502, "groupId": 7, "requireValue": 20, "battlePassLevels": [{"level": 1,
          "reward": {"id": 52, "currencies": [{"contentId": 1001, "amount": {"min": 7, "max": 7}}]}}]}]})");
  // The layer rule reads stat 7 through this source, so it is set before the first
  // UpdateActiveLayer.
  orvix::SetUserStatSource([](int statId) { return UserData::Stat(statId); });
  orvix::LayerHelper::UpdateActiveLayer(7);
  CheckSeason();
  EXPECT_EQ(Part()->layerId, 6501);

  // 25 passes the 20 of layer 6502, which becomes active in mid-season. The pass keeps the 6501 it
  // stored at the start, so level 1 pays 5 coins and not 7.
  UserData::SetStat(7, StatValue(25));
  orvix::LayerHelper::UpdateActiveLayer(7);
  Gain(100);
  double coins = Coins();
  Part()->ClaimReward(1, false);
  EXPECT_EQ(Coins(), coins + 5) << "the season's layer, not the one active now";
  std::shared_ptr<orvix::RewardDetail> premium = Part()->GetReward(orvix::ArenaAsset::Ins()->FindLevel(1).get(), true);
  EXPECT_EQ(premium, nullptr) << "the layer's entry replaces both rewards of its level";
  // The layer has no entry for level 2, so the reward from the arena asset, id 12, still stands.
  EXPECT_EQ(Part()->GetReward(orvix::ArenaAsset::Ins()->FindLevel(2).get(), false)->id, 12);
  EXPECT_EQ(Part()->GetReward(nullptr, false), nullptr);
}

TEST_F(ArenaTest, ServerSeasonsMoveTheEndOnTheSameNumberAndDecideTheLeagueOnAnother) {
  UseServerSeasons(R"({"season": 4, "seconds": 3600})");
  CheckSeason();
  EXPECT_EQ(Part()->Season(), 4);
  EXPECT_EQ(Part()->LeagueReward(), -1) << "no season was played before";
  EXPECT_NEAR(Part()->LastSeconds(), 3600, 0.5);
  // 150 gives level 2 with 50, the state that the answers for season 4 below must not disturb.
  Gain(150);

  // The same season number with a later end: the deadline moves, while level, experience and
  // claims stay.
  Answer("arena-get", R"({"season": 4, "seconds": 7200})");
  CheckSeason();
  EXPECT_EQ(Pass(), "2 50 [1] []");
  EXPECT_NEAR(Part()->LastSeconds(), 7200, 0.5);

  DateTime end = Part()->nextSeasonTime;
  Answer("arena-get", R"({"season": 4})");
  CheckSeason();
  EXPECT_EQ(Part()->nextSeasonTime, end) << "an answer without its end changes nothing";
  // CheckSeason asserts that the task did not fail, so the pass has to handle this error itself.
  backend_.functions->Register("arena-get", [](const Value&) -> Value { throw std::runtime_error("offline"); });
  CheckSeason();
  EXPECT_EQ(Part()->nextSeasonTime, end) << "a failed call is only a warning and changes nothing";
  EXPECT_EQ(Pass(), "2 50 [1] []");

  // The league stat is read when the number changes from 4 to 5. League 2 then waits as a reward
  // of 200 coins, and the new pass starts at level 1.
  UserData::SetStat(kTier, StatValue(2));
  Answer("arena-get", R"({"season": 5, "seconds": 60})");
  CheckSeason();
  EXPECT_EQ(Part()->Season(), 5);
  EXPECT_EQ(Pass(), "1 0 [] []");
  ASSERT_TRUE(Part()->CanClaimLeagueReward());
  EXPECT_EQ(Part()->LeagueReward(), 2);

  int claimed = 0;
  Part()->onLeagueRewardClaimed.Add([&claimed] { ++claimed; });
  double coins = Coins();
  Part()->ClaimLeagueReward();
  // The second claim finds -1 and must neither pay nor raise the event.
  Part()->ClaimLeagueReward();
  EXPECT_EQ(Coins(), coins + 200);
  EXPECT_EQ(claimed, 1);
  EXPECT_EQ(Part()->LeagueReward(), -1);
}

TEST_F(ArenaTest, TheSeasonSurvivesARestartWithItsNumbersProtected) {
  CheckSeason();
  Gain(350);
  UserData::SetStat(kPremium, StatValue(1));
  orvix::LocalData::Ins()->SaveAll(true);
  EXPECT_FALSE(Saved("UserArena")["level"].IsInt()) << "the level is kept as ciphertext";

  RestartPlayer();
  EXPECT_EQ(Pass(), "3 50 [1,2] [1,2]");
  // 50 + 300 completes level 3 and leaves 50. The pass has to remember the stat value it last
  // counted, 350; otherwise the old experience would be counted a second time.
  Gain(300);
  EXPECT_EQ(Pass(), "4 50 [1,2,3] [1,2,3]") << "the gain counts from the stat as it was saved";
}

TEST_F(ArenaTest, ExperienceEarnedBeforeThePassIsShownCountsAfterARestart) {
  // The real start-up path: Init, then a login, which begins the season without a call to
  // UpdateSeason from the test. An ASSERT inside the lambda ends only the lambda.
  auto start = [this] {
    orvix::CoreHandler* hub = orvix::CoreHandler::Ins();
    hub->Init();
    engine::Task<void> login = hub->DoLogin();
    Frame(5);
    ASSERT_TRUE(login.IsDone() && !login.Failed());
  };
  start();
  EXPECT_EQ(Part()->Season(), 1) << "the new-day login began the season";
  orvix::LocalData::Ins()->SaveAll(true);

  RestartPlayer();
  start();
  // The test does not touch the pass between the restart and this gain, so the start-up alone has
  // to make it listen. 120 completes level 1 and leaves 20.
  Gain(120);
  orvix::LocalData::Ins()->SaveAll(false);
  EXPECT_EQ(Pass(), "2 20 [1] []");
}

// With cloud storage on: the part's "Arena" of the player's document.
class ArenaCloudTest : public ArenaTest {
 protected:
  // Loading the document is left to each test, because the state at that moment decides the
  // outcome: a stored "Arena" is taken over, and a missing one is written from the pass.
  void SetUp() override {
    ArenaTest::SetUp();
    UseCloud(true);
    UserData::Ins();
    Part()->CreateRemoteUpdater();
  }
};

TEST_F(ArenaCloudTest, ANewDocumentTakesThePassAsItStandsAndChangesWriteTheirMembers) {
  // Before the document has loaded, the writers do nothing and are no error.
  CheckSeason();
  // 150 makes level 2 with 50, and the paid pass opens level 1 on both sides; the stored record
  // must show just this.
  Gain(150);
  UserData::SetStat(kPremium, StatValue(1));
  std::shared_ptr<orvix::remotedata::FirestoreUserData> document = LoadDocument();
  ASSERT_TRUE(document);
  Flush();
  Value stored = Stored()["Arena"];
  EXPECT_EQ(stored["Season"], Value(1));
  EXPECT_EQ(stored["Level"], Value(2));
  EXPECT_EQ(stored["Exp"], Value(50));
  EXPECT_EQ(stored["Premium"], Value(true));
  EXPECT_EQ(stored["Claims"], ParseJson("[1]"));
  EXPECT_EQ(stored["PremiumClaims"], ParseJson("[1]"));

  // Only the free list changes, but the other members are expected in the queue beside it, each on
  // its own path.
  Part()->ClaimReward(1, false);
  EXPECT_EQ(Text(Queued(*document, "Arena.Claims")), "[]");
  for (const char* path : {"Arena.Premium", "Arena.Level", "Arena.Exp", "Arena.PremiumClaims"}) {
    EXPECT_NE(Queued(*document, path), nullptr) << path;
  }
  Flush();
  EXPECT_EQ(Stored()["Arena"]["Claims"], ParseJson("[]"));

  // A day past the end of season 1. Firestore refuses an update that names a field together with a
  // path inside it, so queueing "Arena" whole must drop the queued member paths.
  SetClock(DateTime::FromCivil(2026, 4, 2));
  CheckSeason();
  EXPECT_NE(Queued(*document, "Arena"), nullptr) << "the new season's record is queued whole";
  EXPECT_EQ(Queued(*document, "Arena.Level"), nullptr) << "and holds the members queued before it";
  Flush();
  stored = Stored()["Arena"];
  EXPECT_EQ(stored["Season"], Value(2));
  EXPECT_EQ(stored["Level"], Value(1));
  // The paid pass belongs to one season: the new record starts unpaid and with empty premium
  // claims.
  EXPECT_EQ(stored["Premium"], Value(false));
  EXPECT_EQ(stored["PremiumClaims"], ParseJson("[]"));
}

TEST_F(ArenaCloudTest, TheLeagueClaimIsWrittenOnItsOwnPath) {
  UseServerSeasons(R"({"season": 3, "seconds": 600})", true);
  std::shared_ptr<orvix::remotedata::FirestoreUserData> document = LoadDocument();
  // A league reward needs an earlier season. Set to 2 by hand, the pass sees the server's 3 as a
  // change and takes league 1 from the stat.
  Part()->season = 2;
  UserData::SetStat(kTier, StatValue(1));
  CheckSeason();
  Flush();
  EXPECT_EQ(Stored()["Arena"]["LeagueClaim"], Value(1));
  Part()->ClaimLeagueReward();
  // The claim is stored as -1, the value for no waiting reward.
  EXPECT_EQ(Text(Queued(*document, "Arena.LeagueClaim")), "-1");
}

TEST_F(ArenaCloudTest, AnExistingRecordIsTakenAndAMissingOneBeginsASeason) {
  // The stat is already at 40 when the document arrives, and that 40 must not count as a gain on
  // top of the stored experience.
  UserData::SetStat(kPoints, StatValue(40));
  const std::string end = orvix::remotedata::Timestamp(DateTime::FromCivil(2026, 3, 20)).ToStored();
  backend_.documents->Put(kDocument, ParseJson(R"({"Arena": {"Season": 7, "LeagueClaim": 2, "Premium": true,
      "Level": 3, "Exp": 20, "NextRefreshTime": ")" +
                                               end + R"(", "Claims": [2], "PremiumClaims": [1, 2]}})"));
  LoadDocument();
  EXPECT_EQ(Part()->Season(), 7);
  EXPECT_EQ(Part()->LeagueReward(), 2);
  EXPECT_TRUE(Part()->PaidPremium());
  EXPECT_EQ(Pass(), "3 20 [2] [1,2]");
  EXPECT_EQ(Part()->nextSeasonTime, DateTime::FromCivil(2026, 3, 20));
  // 20 + 290 = 310 completes level 3 and leaves 10. Counted from zero, the stat at 330 would have
  // left 50.
  Gain(290);
  EXPECT_EQ(Pass(), "4 10 [2,3] [1,2,3]") << "the gain counts from the stat as the document was read";

  // Another player, whose document is older than the season pass.
  orvix::LocalData::DeleteAll();
  RestartPlayer();
  backend_.documents->Put(kDocument, ParseJson(R"({"LoginDay": 3})"));
  // SetUp made the updater for the player before the restart, so the new one needs its own.
  Part()->CreateRemoteUpdater();
  std::shared_ptr<orvix::remotedata::FirestoreUserData> document = LoadDocument();
  // With no "Arena" in the document the load itself begins season 1 and queues the whole record.
  EXPECT_EQ(Part()->Season(), 1);
  EXPECT_NE(Queued(*document, "Arena"), nullptr);
}

}  // namespace
}  // namespace player_test

/*
 * Drives the daily login of a player's boxes and wheel over several days and restarts, and checks
 * which of the two is renewed, kept or dropped. Each has its own end time, and the shared end time
 * is the earlier of those running. A login compares the day with these times and looks the saved
 * ids up in the asset, so a change in either can replace what the player has. Tests must call
 * UpdateNewDayLogin after moving the clock or changing the asset, because loading alone renews
 * nothing.
 */
#include "framework/player/gatcha/user_gatcha.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "framework/data/features/gatcha_asset.h"
#include "gatcha_fixture.h"

namespace gatcha_test {
namespace {

using orvix::UserGatcha;

class UserGatchaTest : public GatchaTest {
 protected:
  // The asset the next process will read.
  void RestartWith(const std::string& asset) {
    // The order matters: the state is saved first and the new asset is in place before the
    // restart, so the saved ids are then looked up in the new asset.
    Part()->Save();
    WriteContent("GameAssets/GatchaAsset.json", asset);
    Restart();
  }
};

TEST_F(UserGatchaTest, ANewPlayerHasNeitherAndAPeriodEndingAtTheStartOfToday) {
  std::shared_ptr<UserGatcha> part = Part();
  EXPECT_EQ(part->GetSpin(), nullptr);
  EXPECT_EQ(part->GetLuckyBoxes(), nullptr);
  EXPECT_EQ(part->type, 0);
  EXPECT_EQ(part->endTime, Day(2));
  // The clock stands ten hours into Day(2), so a period that ended at that day's start gives a
  // negative rest.
  EXPECT_FLOAT_EQ(part->LastSeconds(), -10 * 3600.f);
}

TEST_F(UserGatchaTest, TheFirstNewDayStartsTheBoxesAndTheWheelSideBySide) {
  ScopeRecorder recorder;
  Part()->Subscribe(recorder, {""});
  // Leaves only the calls made by the login itself.
  recorder.calls.clear();
  Part()->UpdateNewDayLogin();
  Part()->Unsubscribe(recorder);

  std::shared_ptr<UserGatcha> part = Part();
  ASSERT_NE(part->GetLuckyBoxes(), nullptr);
  ASSERT_NE(part->GetSpin(), nullptr);
  EXPECT_EQ(part->GetLuckyBoxes()->Id(), 6721);
  EXPECT_EQ(part->GetSpin()->Id(), 6701);
  EXPECT_TRUE(part->GetSpin()->FreeSpin());
  EXPECT_EQ(part->luckyBoxTime, Day(3));
  EXPECT_EQ(part->spinTime, Day(4));
  // The boxes change first, and every widget counts down to that.
  EXPECT_EQ(part->endTime, Day(3));
  EXPECT_FLOAT_EQ(part->LastSeconds(), 14 * 3600.f);
  EXPECT_EQ(part->type, 1);
  EXPECT_TRUE(part->dirty);
  // One call with an empty scope list covers the whole login, although boxes, wheel and times have
  // all changed.
  EXPECT_EQ(recorder.calls, (std::vector<std::vector<std::string>>{{}}));
}

TEST_F(UserGatchaTest, BoxesAreRenewedDailyWhileTheWheelKeepsItsPointsForItsPeriod) {
  std::shared_ptr<UserGatcha> part = Part();
  part->UpdateNewDayLogin();
  std::shared_ptr<orvix::LuckyBoxes> firstBoxes = part->GetLuckyBoxes();
  // Opens a box so that the next day has something to reset; without it the checks for closed
  // boxes would pass even on the old set.
  firstBoxes->SetBoxOpened(firstBoxes->Boxes()[0], firstBoxes->OpenRandomBox());
  std::shared_ptr<orvix::Spin> wheel = part->GetSpin();
  wheel->SetFreeSpin(false);
  wheel->AddPoint(3);
  wheel->DoClaim(10);

  NextDay();
  part->UpdateNewDayLogin();
  ASSERT_NE(part->GetLuckyBoxes(), firstBoxes);
  for (const auto& box : part->GetLuckyBoxes()->Boxes()) EXPECT_FALSE(box->Opened());
  EXPECT_TRUE(part->GetLuckyBoxes()->openedBoxIds.empty());
  // The same wheel object is kept on Day(3), with its points and claims. Only its free spin is
  // given back.
  EXPECT_EQ(part->GetSpin(), wheel);
  EXPECT_EQ(wheel->Point(), 3);
  EXPECT_EQ(wheel->claimedPoints, std::vector<int>{10});
  EXPECT_TRUE(wheel->FreeSpin());
  EXPECT_EQ(part->endTime, Day(4));
  // The type is 0 after this login, which renewed the boxes alone, and 1 after the logins that
  // started a wheel.
  EXPECT_EQ(part->type, 0);

  // The first wheel began on Day(2) and its two days are over at Day(4). This login starts another
  // until Day(6), while the new boxes last until Day(5), which becomes the shared end.
  NextDay();
  part->UpdateNewDayLogin();
  ASSERT_NE(part->GetSpin(), wheel);
  EXPECT_EQ(part->GetSpin()->Point(), 0);
  EXPECT_TRUE(part->GetSpin()->claimedPoints.empty());
  EXPECT_TRUE(part->GetSpin()->FreeSpin());
  EXPECT_EQ(part->spinTime, Day(6));
  EXPECT_EQ(part->luckyBoxTime, Day(5));
  EXPECT_EQ(part->endTime, Day(5));
  EXPECT_EQ(part->type, 1);
}

TEST_F(UserGatchaTest, AWheelOrSetGoneFromTheAssetIsReplacedOrDropped) {
  Part()->UpdateNewDayLogin();
  Part()->GetSpin()->AddPoint(4);
  // The wheel's two days still run, but its record has gone.
  RestartWith(R"({"spins": [{"id": 6702}], "luckyBoxDuration": 3, "luckyBoxes": [{"id": 6722}]})");
  NextDay();
  std::shared_ptr<UserGatcha> part = Part();
  // The loaded wheel still carries id 6701, which the new asset lacks. Loading leaves it in place,
  // and the login below replaces it with 6702 and zero points.
  EXPECT_EQ(part->GetSpin()->Detail(), nullptr);
  part->UpdateNewDayLogin();
  EXPECT_EQ(part->GetSpin()->Id(), 6702);
  EXPECT_EQ(part->GetSpin()->Point(), 0);
  EXPECT_EQ(part->GetLuckyBoxes()->Id(), 6722);
  // Boxes started on Day(3) with a duration of 3 end at Day(6).
  EXPECT_EQ(part->luckyBoxTime, Day(6));

  RestartWith(R"({"luckyBoxes": [{"id": 6722}]})");
  NextDay();
  Part()->UpdateNewDayLogin();
  // On Day(4) the asset lists no wheel, so the old one is dropped. The boxes still run and still
  // have their record, so they stay and alone set the end time.
  EXPECT_EQ(Part()->GetSpin(), nullptr);
  EXPECT_EQ(Part()->GetLuckyBoxes()->Id(), 6722);
  EXPECT_EQ(Part()->endTime, Day(6));

  RestartWith(R"({"spins": [], "luckyBoxes": [null]})");
  Part()->UpdateNewDayLogin();
  EXPECT_EQ(Part()->GetLuckyBoxes(), nullptr);
  // With neither boxes nor a wheel to run, the period ends at the start of the next day: a login
  // on Day(4) gives Day(5).
  EXPECT_EQ(Part()->endTime, Day(5));
  EXPECT_EQ(WarningsWith("empty entry"), 1);
}

TEST_F(UserGatchaTest, PeriodsLastAtLeastADayAndAWheelWithoutDailyFreeSpinsGivesNone) {
  // Durations of 0 and -3 both count as one day, so a login on Day(2) gives Day(3). Taken as
  // written, they would end the period no later than it began.
  RestartWith(R"({"spinDuration": 0, "spins": [{"id": 6701, "freePerDay": false}],
                  "luckyBoxDuration": -3, "luckyBoxes": [{"id": 6721}]})");
  Part()->UpdateNewDayLogin();
  EXPECT_EQ(Part()->spinTime, Day(3));
  EXPECT_EQ(Part()->luckyBoxTime, Day(3));
  EXPECT_FALSE(Part()->GetSpin()->FreeSpin());
  EXPECT_GT(Part()->LastSeconds(), 0);
}

TEST_F(UserGatchaTest, OneOfSeveralRecordsIsChosenAtRandom) {
  RestartWith(R"({"luckyBoxDuration": 1, "luckyBoxes": [{"id": 6721}, {"id": 6722}, {"id": 6723}]})");
  // A fixed seed makes the thirty draws repeatable. The one-day duration matters too, since a
  // longer one would keep the same set over several logins.
  engine::random::Seed(3);
  std::set<int> chosen;
  for (int day = 0; day < 30; ++day) {
    Part()->UpdateNewDayLogin();
    chosen.insert(Part()->GetLuckyBoxes()->Id());
    NextDay();
  }
  EXPECT_EQ(chosen, (std::set<int>{6721, 6722, 6723}));
}

TEST_F(UserGatchaTest, TheStateComesBackFromTheSaveFile) {
  std::shared_ptr<UserGatcha> part = Part();
  part->UpdateNewDayLogin();
  std::shared_ptr<orvix::LuckyBoxes> boxes = part->GetLuckyBoxes();
  // Returning 1 as the point fixes the draw, so the test can expect box 6732 after the restart.
  boxes->SetBoxOpened(boxes->Boxes()[1], boxes->OpenRandomBox([](float) { return 1.f; }));
  part->GetSpin()->SetFreeSpin(false);
  part->GetSpin()->AddPoint(2);
  part->GetSpin()->DoClaim(10);
  part->Save();
  // Lets go of the objects made before the restart, so that the checks below read what was loaded.
  part.reset();
  boxes.reset();
  Restart();

  std::shared_ptr<UserGatcha> loaded = Part();
  EXPECT_EQ(loaded->type, 1);
  EXPECT_EQ(loaded->endTime, Day(3));
  EXPECT_EQ(loaded->luckyBoxTime, Day(3));
  EXPECT_EQ(loaded->spinTime, Day(4));
  ASSERT_NE(loaded->GetLuckyBoxes(), nullptr);
  const auto& loadedBoxes = loaded->GetLuckyBoxes()->Boxes();
  ASSERT_EQ(loadedBoxes.size(), 3u);
  EXPECT_FALSE(loadedBoxes[0]->Opened());
  ASSERT_NE(loadedBoxes[1]->Config(), nullptr);
  EXPECT_EQ(loadedBoxes[1]->Config()->id, 6732);
  EXPECT_EQ(loaded->GetLuckyBoxes()->openedBoxIds, std::vector<int>{6732});
  ASSERT_NE(loaded->GetSpin(), nullptr);
  EXPECT_EQ(loaded->GetSpin()->Point(), 2);
  // No daily login has run since the restart, so the used free spin must still be used.
  EXPECT_FALSE(loaded->GetSpin()->FreeSpin());
  EXPECT_EQ(loaded->GetSpin()->claimedPoints, std::vector<int>{10});
  EXPECT_NE(loaded->GetSpin()->Detail(), nullptr);
}

// The shipped asset: nine boxes a day, one of them the big reward, with the wheel beside them.
class ShippedGatchaTest : public GatchaTest {
 protected:
  // Removing the fixture's asset file leaves the shipped one to be read. It follows the base
  // SetUp, so a file written there is removed as well.
  void SetUp() override {
    GatchaTest::SetUp();
    std::filesystem::remove(contentDir_ / "GameAssets/GatchaAsset.json");
  }
};

TEST_F(ShippedGatchaTest, NineBoxesAreRenewedEveryDayBesideTheWheel) {
  std::shared_ptr<UserGatcha> part = Part();
  part->UpdateNewDayLogin();
  ASSERT_NE(part->GetLuckyBoxes(), nullptr);
  std::shared_ptr<orvix::LuckyBoxesDetail> detail = part->GetLuckyBoxes()->Detail();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(part->GetLuckyBoxes()->Boxes().size(), 9u);
  int big = 0;
  // A true flag adds 1 and a false one 0, so the sum counts the big rewards.
  for (const auto& config : detail->boxes) big += config->isBigReward;
  EXPECT_EQ(big, 1);
  EXPECT_NE(part->GetSpin(), nullptr);
  EXPECT_EQ(part->endTime, Day(3));

  std::shared_ptr<orvix::LuckyBoxes> today = part->GetLuckyBoxes();
  NextDay();
  part->UpdateNewDayLogin();
  EXPECT_NE(part->GetLuckyBoxes(), today);
  EXPECT_EQ(part->endTime, Day(4));
}

}  // namespace
}  // namespace gatcha_test

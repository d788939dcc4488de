/*
 * Exercises a wheel's stored state through its own methods: points that are clamped and reported,
 * point rewards that are remembered once claimed, and a silent way to put both back. Tests that
 * need a player take the wheel from the player's part after a daily login, with the part's dirty
 * flag cleared. A dirty flag seen later therefore comes from the call being tested.
 */
#include "framework/player/gatcha/spin.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "framework/data/features/gatcha_asset.h"
#include "gatcha_fixture.h"

namespace gatcha_test {
namespace {

using orvix::Spin;

class SpinTest : public GatchaTest {
 protected:
  Spin& Wheel() {
    // A new player has no wheel until the first daily login, so GetSpin would give null without
    // this call. The login also marks the part dirty, which is why the flag is cleared next.
    Part()->UpdateNewDayLogin();
    Part()->dirty = false;
    return *Part()->GetSpin();
  }
};

TEST_F(SpinTest, ANewWheelStartsEmptyAndFindsItsRecord) {
  Spin spin(orvix::GatchaAsset::Ins()->FindSpin(6701));
  EXPECT_EQ(spin.Id(), 6701);
  EXPECT_EQ(spin.Point(), 0);
  EXPECT_FALSE(spin.FreeSpin());
  EXPECT_TRUE(spin.claimedPoints.empty());

  Spin loaded;
  loaded.id = 6701;
  ASSERT_NE(loaded.Detail(), nullptr);
  EXPECT_TRUE(loaded.Detail()->pointEnabled);
  Spin gone;
  // Detail looks the id up in the asset, and an id without a record gives null.
  gone.id = 6799;
  EXPECT_EQ(gone.Detail(), nullptr);
}

TEST_F(SpinTest, PointsStayWithinZeroAndTheLargestNumberAndAreReported) {
  constexpr int kMost = std::numeric_limits<int>::max();
  struct Case {
    int before;
    int added;
    int after;
  };
  // 3 - 5 would be -2 and stops at 0, while kMost - 1 + 5 would overflow an int and stops at
  // kMost. Adding 0 still reports (4, 4) and marks the part dirty.
  const Case cases[] = {{3, -5, 0}, {0, 2, 2}, {4, 0, 4}, {kMost - 1, 5, kMost}};
  for (const Case& c : cases) {
    Spin& spin = Wheel();
    spin.point = c.before;
    std::vector<std::pair<int, int>> reports;
    spin.onPointUpdated = [&](int last, int current) { reports.emplace_back(last, current); };
    ScopeRecorder recorder;
    Part()->Subscribe(recorder, {"Spin"});
    // Drops anything recorded while subscribing, so the single call expected below belongs to
    // AddPoint.
    recorder.calls.clear();

    spin.AddPoint(c.added);
    Part()->Unsubscribe(recorder);
    EXPECT_EQ(spin.Point(), c.after);
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{c.before, c.after}}));
    EXPECT_EQ(recorder.calls, (std::vector<std::vector<std::string>>{{"Spin"}}));
    EXPECT_TRUE(Part()->dirty);
  }
}

TEST_F(SpinTest, APointRewardIsClaimedOnce) {
  Spin& spin = Wheel();
  std::vector<int> claims;
  Part()->onPointRewardClaimed = [&](Spin& wheel, int point) {
    EXPECT_EQ(&wheel, &spin);
    claims.push_back(point);
  };
  EXPECT_TRUE(spin.CanClaim(10));
  spin.DoClaim(10);
  EXPECT_TRUE(Part()->dirty);
  Part()->dirty = false;
  // Claiming 10 again adds no second entry and calls no handler: both lists end as {10, 20}.
  spin.DoClaim(10);
  spin.DoClaim(20);
  EXPECT_FALSE(spin.CanClaim(10));
  EXPECT_FALSE(spin.CanClaim(20));
  EXPECT_TRUE(spin.CanClaim(40));
  EXPECT_EQ(spin.claimedPoints, (std::vector<int>{10, 20}));
  EXPECT_EQ(claims, (std::vector<int>{10, 20}));
}

TEST_F(SpinTest, PuttingBackPointsAndClaimsTellsNoOne) {
  Spin& spin = Wheel();
  bool reported = false;
  spin.onPointUpdated = [&](int, int) { reported = true; };
  spin.SetPointClaimeds(30, {10, 20});
  EXPECT_EQ(spin.Point(), 30);
  EXPECT_EQ(spin.claimedPoints, (std::vector<int>{10, 20}));
  EXPECT_FALSE(reported);
  EXPECT_FALSE(Part()->dirty);
}

}  // namespace
}  // namespace gatcha_test

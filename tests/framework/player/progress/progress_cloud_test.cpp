/*
 * Checks how the state of the player's reward tracks is exchanged with their cloud document. A new
 * document gets the whole map of tracks in one write, and later changes write the touched lists by
 * path. An existing document replaces the lists it has, with its own limits for premium and for
 * unknown tracks. The tests look at the requests queued on the loaded document, so the updater
 * must be bound before loading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/value.h"
#include "framework/data/progress/stat_progress_asset.h"
#include "framework/player/hub_fixture.h"
#include "framework/player/progress/user_progress.h"

namespace player_test {
namespace {

using engine::ParseJson;
using orvix::StatProgressAsset;
using orvix::UserProgress;
using Ids = std::vector<std::int32_t>;

class ProgressCloudTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    UseCloud(true);
  }

  // Creates the updater on the shared part, which has to happen before LoadDocument for the
  // document to reach the tracks.
  std::shared_ptr<UserProgress> Bound() {
    std::shared_ptr<UserProgress> part = UserProgress::Ins();
    part->CreateRemoteUpdater();
    return part;
  }
  // The returned pointer owns nothing; the level itself is kept by the asset.
  static const orvix::ProgressDetail* Level(int trackId, int levelId) {
    return StatProgressAsset::Ins()->FindGroup(trackId)->Find(levelId).get();
  }
};

TEST_F(ProgressCloudTest, ANewDocumentGetsEveryTrackAsItStandsAndChangesWriteTheirListsByPath) {
  std::shared_ptr<UserProgress> part = Bound();
  // Before the document has loaded, changes only stay on the device.
  part->UnlockPremium(801);
  // Premium was opened first, so level 8101 becomes claimable on both sides.
  part->UnlockProgress(801, Level(801, 8101));

  auto document = LoadDocument();
  ASSERT_NE(document, nullptr);
  // One request for the whole map, not one for each track.
  ASSERT_EQ(document->requests.Size(), 1u);
  const engine::Value* tracks = Queued(*document, "Progresses");
  ASSERT_NE(tracks, nullptr);
  EXPECT_EQ(Text(tracks->Find("801")),
            R"({"Id":801,"PremiumUnlocked":true,"CanClaims":[8101],"Claimeds":[],"PremiumCanClaims":[8101],)"
            R"("PremiumClaimeds":[]})")
      << "a new entry carries the live state";
  EXPECT_NE(tracks->Find("803"), nullptr);
  // Emptied so that what is found next comes from the changes below.
  document->requests.Clear();

  part->ClaimReward(801, Level(801, 8101), true);
  EXPECT_EQ(Text(Queued(*document, "Progresses.801.PremiumCanClaims")), "[]");
  EXPECT_EQ(Text(Queued(*document, "Progresses.801.PremiumClaimeds")), "[8101]");
  EXPECT_EQ(Queued(*document, "Progresses.801.Claimeds"), nullptr) << "a premium claim writes the premium side";
  part->UnlockProgress(801, Level(801, 8102));
  // Lists are written whole: 8101 is still there because just its premium side was claimed.
  EXPECT_EQ(Text(Queued(*document, "Progresses.801.CanClaims")), "[8101,8102]");
  EXPECT_EQ(Text(Queued(*document, "Progresses.801.Claimeds")), "[]");
  part->UnlockPremium(802);
  EXPECT_EQ(Text(Queued(*document, "Progresses.802.PremiumUnlocked")), "true");
  EXPECT_EQ(Text(Queued(*document, "Progresses.802.PremiumClaimeds")), "[]");
  EXPECT_EQ(document->Progresses->Find("801")->CanClaims, (Ids{8101, 8102})) << "the loaded record keeps in step";

  // A track the document does not hold writes nothing.
  document->Progresses->Erase("803");
  document->requests.Clear();
  part->UnlockProgress(803, Level(803, 8301));
  EXPECT_TRUE(document->requests.Empty());
}

TEST_F(ProgressCloudTest, AnExistingDocumentReplacesTheListsNeverShutsPremiumAndLosesTracksThePlayerHasNot) {
  backend_.documents->Put(kDocument, ParseJson(R"({"Progresses": {
    "801": {"Id": 801, "PremiumUnlocked": false, "CanClaims": [8102], "Claimeds": [8101]},
    "802": {"Id": 802, "PremiumUnlocked": true, "CanClaims": [], "Claimeds": [8202], "PremiumCanClaims": [8202],
            "PremiumClaimeds": []},
    "999": {"Id": 999, "PremiumUnlocked": true}
  }})"));
  std::shared_ptr<UserProgress> part = Bound();
  part->UnlockPremium(801);
  // Level 8103 has a reward on the premium side alone, so it enters that list and not the normal
  // one.
  part->UnlockProgress(801, Level(801, 8103));
  // Cleared to show that taking over the document marks the part for saving.
  part->dirty = false;

  auto document = LoadDocument();
  ASSERT_NE(document, nullptr);
  auto track = part->FindGroup(801);
  EXPECT_TRUE(track->PaidPremium()) << "a sync never shuts premium";
  EXPECT_EQ(track->CanClaims(), Ids{8102});
  EXPECT_EQ(track->Claimeds(), Ids{8101});
  EXPECT_EQ(track->PremiumCanClaims(), Ids{8103}) << "a list the entry lacks keeps the device's";
  EXPECT_TRUE(part->FindGroup(802)->PaidPremium());
  EXPECT_EQ(part->FindGroup(802)->PremiumCanClaims(), Ids{8202});
  EXPECT_TRUE(part->dirty);

  // Removing 999 and adding 803 changes the map itself, so it is written as a whole.
  const engine::Value* whole = Queued(*document, "Progresses");
  ASSERT_NE(whole, nullptr) << "the map without the strange track";
  EXPECT_EQ(whole->Find("999"), nullptr);
  EXPECT_NE(whole->Find("803"), nullptr);
}

}  // namespace
}  // namespace player_test

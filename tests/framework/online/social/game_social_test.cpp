/*
 * Plays both sides of the invitation programme against an in-memory backend. On the invited side
 * an opened link adds this player to the inviter's document list. On the inviting side a check
 * reads that list, adds its entries to a running count, deletes them and offers a reward tier,
 * which can then be claimed once. Backend work finishes over several frames, so a test runs frames
 * after each step before it looks at the result. The last test goes through a whole player login
 * instead of calling the invited side directly.
 */
#include "framework/online/social/game_social.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/device/clipboard.h"
#include "framework/data/definitions/third_party_config.h"
#include "framework/data/rewards/consumed_rewards.h"
#include "framework/online/backend/firebase_manager.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/hub_fixture.h"
#include "framework/player/player_fixture.h"
#include "framework/player/profile/user_data.h"
#include "framework/player/social/user_social_data.h"
#include "logged_errors.h"
#include "services/backend/in_memory_backend_kit.h"
#include "services/share/share_sheet.h"

namespace orvix {
namespace {

using Ids = std::vector<std::int32_t>;

// Two tiers: one friend earns 40 coins, three earn 90.
constexpr const char* kTiers = R"({"inviteRewards": [
  {"require": 1, "rewardDetail": {"id": 1, "name": "One", "currencies": [{"contentId": 1001, "amount": {"min": 40, "max": 40}}]}},
  {"require": 3, "rewardDetail": {"id": 2, "name": "Three", "currencies": [{"contentId": 1001, "amount": {"min": 90, "max": 90}}]}}
]})";
// The player starts with 100 coins, and the maximum is far enough away that a reward is added in
// full.
constexpr const char* kGame =
    R"({"currencies": [{"id": 1001, "name": "Coin", "initialValue": 100, "maxValue": 100000}]})";
// The player's own id is inviter1. The tests use it on both sides: as the InvitedId written to
// somebody else's list, and as the owner of the list that is counted.
constexpr const char* kUser = R"({"properties": {"id": 1, "name": "User", "stats": [],
  "attributes": [{"id": 20, "name": "UserId", "type": "String", "initValue": "inviter1"}]}})";

class GameSocialTest : public player_test::PlayerTest {
 protected:
  // The reward asset is left to the tests, because one of them needs it without tiers.
  void SetUp() override {
    PlayerTest::SetUp();
    WriteContent("GameAssets/GameDefinitionAsset.json", kGame);
    WriteContent("GameAssets/UserPropertyAsset.json", kUser);
  }

  // The app opened through this link.
  void OpenedWith(const std::string& link) {
    // The manager is set up before the link event is raised. Calling this once per link, as the
    // loop over bad links does, repeats the set-up.
    FirebaseManager::Init();
    backend_.kit->LinkReceived().Raise(link);
  }
  std::vector<services::StoredDocument> ListOf(const std::string& userId) {
    auto list = backend_.documents->List(GameSocial::ListCollection(userId));
    Frame(4);
    return list.GetResult();
  }
  // Ids start again at friend0 on each call, so two calls add separate documents with the same id.
  // The checks count documents: one entry and one more give 2.
  void AddEntries(const std::string& userId, int count) {
    for (int i = 0; i < count; ++i) {
      engine::Value fields = engine::Value::MakeObject();
      fields["InvitedId"] = "friend" + std::to_string(i);
      backend_.documents->Add(GameSocial::ListCollection(userId), std::move(fields));
    }
    Frame(4);
  }
  // Runs more frames than the other helpers, since a check may read the list and then delete what
  // it counted.
  void Check() {
    GameSocial::CheckRewardByInviteLink();
    Frame(8);
  }
  static double Coins() { return UserCurrency::Get(1001)->Value(); }
};

TEST_F(GameSocialTest, AnInviteLinkAddsThisPlayerToTheInvitersList) {
  WriteContent("GameAssets/RewardAsset.json", kTiers);
  // The other parameter is passed over, and the id shows that letters, digits, a hyphen and an
  // underscore are accepted.
  OpenedWith("https://invite.test/?utm=x&inviteby=A-b_9");
  GameSocial::CheckInvitedByInviteLink();
  Frame(4);
  std::vector<services::StoredDocument> list = ListOf("A-b_9");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(engine::ToJson(list[0].fields), R"({"InvitedId":"inviter1"})");
}

// Only one plain id reaches the document path; anything else writes nothing and says why.
TEST_F(GameSocialTest, LinksWithoutOnePlainInviterWriteNothing) {
  WriteContent("GameAssets/RewardAsset.json", kTiers);
  struct Case {
    const char* link;
    // A link without the parameter is an ordinary link and stays silent. One that has the
    // parameter but no usable id logs a single warning.
    bool warned;
  };
  for (const Case& c :
       {Case{"https://invite.test/?other=1", false}, Case{"https://invite.test/?inviteby=", true},
        Case{"https://invite.test/?inviteby=a/List/b", true}, Case{"https://invite.test/?inviteby=a&inviteby=b", true},
        Case{"https://invite.test/?inviteby=..%2Fx", true}, Case{"https://invite.test/?inviteby=a%20b", true}}) {
    // Warnings pile up over the cases, so only the growth during this one is compared.
    size_t warningsBefore = testing_support::LoggedWarnings().size();
    OpenedWith(c.link);
    GameSocial::CheckInvitedByInviteLink();
    Frame(4);
    EXPECT_EQ(testing_support::LoggedWarnings().size() - warningsBefore, c.warned ? 1u : 0u) << c.link;
  }
  EXPECT_EQ(backend_.documents->writes, 0) << "nothing was added anywhere";
}

TEST_F(GameSocialTest, WithoutTiersTheInvitedSideOnlyWarns) {
  WriteContent("GameAssets/RewardAsset.json", R"({"inviteRewards": []})");
  OpenedWith("https://invite.test/?inviteby=A1");
  GameSocial::CheckInvitedByInviteLink();
  Frame(4);
  // The link itself is good, so the missing tiers alone are why nothing is written.
  EXPECT_EQ(testing_support::LoggedWarnings().back(), GameSocial::kNoInviteRewards);
  EXPECT_TRUE(ListOf("A1").empty());
}

TEST_F(GameSocialTest, ThePassedTierIsOfferedOnceTheCountGoesBeyondIt) {
  WriteContent("GameAssets/RewardAsset.json", kTiers);
  // The entry is there before the player has an invite link, so the first check proves that the
  // list is left unread and not merely empty.
  AddEntries("inviter1", 1);
  Check();
  EXPECT_FALSE(GameSocial::RemoteInviteRewards()) << "a player without an invite link never reads its list";

  UserSocialData::SetInviteLink("https://l.test/abc");
  Check();
  EXPECT_EQ(GameSocial::RemoteInviteRewards()->size(), 1u);
  // A tier has to be exceeded, not just reached: 1 is not beyond the required 1. The count stays 0
  // and the entry stays in the list, so the next check sees it again.
  EXPECT_EQ(GameSocial::InviteReward(), nullptr) << "a total of 1 passes no tier";
  EXPECT_EQ(GameSocial::InviteCount(), 0);
  EXPECT_EQ(ListOf("inviter1").size(), 1u) << "the entry waits to be counted again";

  // The list now holds 2 entries, and 2 is beyond 1, so the first tier is offered. Now the count
  // is stored and the entries are removed.
  AddEntries("inviter1", 1);
  Check();
  ASSERT_NE(GameSocial::InviteReward(), nullptr);
  EXPECT_EQ(GameSocial::InviteReward()->require, 1);
  EXPECT_EQ(GameSocial::InviteCount(), 2);
  EXPECT_TRUE(ListOf("inviter1").empty()) << "the counted entries are deleted";

  // The balance is compared with the one before the claim. The tier's smallest and largest amounts
  // are both 40, so the gain is exact.
  double before = Coins();
  ASSERT_NE(GameSocial::ClaimInviteReward(), nullptr);
  EXPECT_EQ(Coins(), before + 40);
  EXPECT_EQ(GameSocial::ClaimInviteReward(), nullptr) << "a tier is granted once";
  EXPECT_EQ(Coins(), before + 40);
  EXPECT_EQ(UserSocialData::Ins()->InviteRewardIds, (Ids{1}));
}

TEST_F(GameSocialTest, AClaimedTierIsNotOfferedAgainButTheCountIsKept) {
  WriteContent("GameAssets/RewardAsset.json", kTiers);
  UserSocialData::SetInviteLink("https://l.test/abc");
  // Marks the first tier as claimed before anything is counted.
  UserSocialData::Ins()->AddClaimedInviteRewards(1);
  AddEntries("inviter1", 2);
  Check();
  // The total of 2 passes only the first tier, which is already claimed. The entries are still
  // counted and deleted, so they are not lost for the next tier.
  EXPECT_EQ(GameSocial::InviteReward(), nullptr);
  EXPECT_EQ(GameSocial::InviteCount(), 2);
  EXPECT_TRUE(ListOf("inviter1").empty());
  EXPECT_EQ(GameSocial::ClaimInviteReward(), nullptr) << "nothing is pending";

  // Five new entries on top of the stored 2 make 7, which is beyond the required 3 of the second
  // tier.
  AddEntries("inviter1", 5);
  Check();
  ASSERT_NE(GameSocial::InviteReward(), nullptr);
  EXPECT_EQ(GameSocial::InviteReward()->require, 3) << "only the last tier passed is offered";
  EXPECT_EQ(GameSocial::InviteCount(), 7);
}

TEST_F(GameSocialTest, AFailedListReadCountsNothing) {
  WriteContent("GameAssets/RewardAsset.json", kTiers);
  UserSocialData::SetInviteLink("https://l.test/abc");
  // Three entries would pass the first tier if they could be read, so a count of 0 shows that the
  // failure was not taken for an answer.
  AddEntries("inviter1", 3);
  backend_.documents->readError = "the list is out of reach";
  testing_support::ExpectLoggedError("the list is out of reach");
  Check();
  // The list is set but empty after a failed read, unlike the unset one of a player whose list was
  // not read at all.
  EXPECT_TRUE(GameSocial::RemoteInviteRewards()->empty());
  EXPECT_EQ(GameSocial::InviteCount(), 0);
}

TEST_F(GameSocialTest, TheInviteLinkIsMadeOnceAndShared) {
  // The first address becomes the base of the link that carries the inviter's id, the second the
  // prefix of the short link. Both are set before the manager starts.
  ThirdPartyConfig::Ins()->firbaseConfig = {"https://game.test", "https://l.test/i"};
  FirebaseManager::Init();
  engine::Task<std::string> made = GameSocial::GetOrCreateInviteLink();
  Frame(4);
  ASSERT_TRUE(made.IsDone() && !made.Failed());
  ASSERT_EQ(backend_.kit->shortLinkRequests.size(), 1u);
  const services::ShortLinkRequest& request = backend_.kit->shortLinkRequests[0];
  EXPECT_EQ(request.link, "https://game.test/?inviteby=inviter1");
  EXPECT_EQ(request.uriPrefix, "https://l.test/i");
  EXPECT_TRUE(request.unguessablePath);
  // The new link is also stored with the player's data, which is what the second request below
  // finds.
  EXPECT_EQ(made.GetResult(), UserSocialData::InviteLink());

  engine::Task<std::string> again = GameSocial::GetOrCreateInviteLink();
  Frame(4);
  EXPECT_EQ(again.GetResult(), made.GetResult());
  EXPECT_EQ(backend_.kit->shortLinkRequests.size(), 1u) << "a stored link is not asked for again";

  // Installed before sharing, so that the request lands in this sheet, where it can be inspected.
  std::shared_ptr<services::DesktopShareSheet> sheet = services::InstallDesktopShareSheet();
  engine::Task<> share = GameSocial::ShareViaMessenger("Play with me", made.GetResult());
  Frame(4);
  ASSERT_TRUE(share.IsDone() && !share.Failed());
  ASSERT_EQ(sheet->requests.size(), 1u);
  EXPECT_EQ(sheet->requests[0].target, services::ShareTarget::Messenger);
  // The desktop sheet completes the share through the clipboard, with message and link joined by a
  // space. It does so although HasMessenger is false, as checked below.
  EXPECT_EQ(engine::ClipboardText(), "Play with me " + made.GetResult());
  EXPECT_EQ(testing_support::LoggedInfos().back(), "OnShareCallback Completed clipboard");
  EXPECT_FALSE(GameSocial::HasMessenger());
}

}  // namespace
}  // namespace orvix

namespace orvix {
namespace {

// Uses the hub fixture because the invitation has to be recorded by the login itself; the test
// does not call the check.
class InviteLoginTest : public player_test::HubTest {};

TEST_F(InviteLoginTest, TheLoginRecordsTheInvitationOnce) {
  FirebaseManager::Init();
  // The link arrives before the player is booted, so it has to be kept until the login can use it.
  backend_.kit->LinkReceived().Raise("https://tilebasket.link/?inviteby=A1");
  BootPlayer();
  Frame(4);
  auto list = backend_.documents->List(GameSocial::ListCollection("A1"));
  Frame(4);
  // Exactly one entry: the steps of the login must not record the invitation twice.
  ASSERT_EQ(list.GetResult().size(), 1u);
  EXPECT_EQ(engine::ToJson(list.GetResult()[0].fields), R"({"InvitedId":"u1"})");
}

}  // namespace
}  // namespace orvix

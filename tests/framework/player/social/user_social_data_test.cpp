/*
 * Checks the player's invite link, invite count and claimed reward ids, first on the device and
 * then against the remote document. The tests clear the dirty flag before a step to see whether
 * that step alone changes the part. Binding takes CreateRemoteUpdater() followed by
 * LoadDocument(); writes made in between stay on the device and reach a new document when it
 * loads, while an existing document overrides the link and the count.
 */
#include "framework/player/social/user_social_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/device/save_file_store.h"
#include "framework/player/player_fixture.h"

namespace orvix {
namespace {

using engine::ParseJson;
using engine::Value;
using remotedata::FirestoreUserData;
using remotedata::RemoteDataManager;
using Ids = std::vector<std::int32_t>;

// Counts the notifications of the part, by scope.
class Watcher : public IObserver {
 public:
  // Keeps the first scope of each notice; a notice without scopes is written down as "(none)", so
  // that it can still be counted.
  void OnNotify(IObservable&, std::span<const std::string> scopes) override {
    heard.push_back(scopes.empty() ? "(none)" : scopes.front());
  }
  std::vector<std::string> heard;
};

class UserSocialDataTest : public player_test::PlayerTest {};

TEST_F(UserSocialDataTest, LinkCountAndClaimsWorkOnTheDevice) {
  std::shared_ptr<UserSocialData> social = UserSocialData::Ins();
  Watcher watcher;
  social->provider.Subscribe(watcher);
  int links = 0, counts = 0;
  social->OnInviteLinkUpdated.Add([&] { ++links; });
  social->OnInviteCountUpdated.Add([&] { ++counts; });
  EXPECT_EQ(UserSocialData::InviteLink(), "");
  EXPECT_EQ(UserSocialData::InviteCount(), 0);

  UserSocialData::SetInviteLink("https://invite.test/a");
  // Cleared so that the flag seen below can come only from the second write of the same link.
  social->dirty = false;
  UserSocialData::SetInviteLink("https://invite.test/a");
  EXPECT_EQ(links, 2) << "every write of the link is told, the same link too";
  EXPECT_TRUE(social->dirty);
  EXPECT_EQ(UserSocialData::InviteLink(), "https://invite.test/a");

  // Unlike the link, the count is compared first: 0 to 3 is told once, and writing 3 again is
  // ignored.
  UserSocialData::SetInviteCount(3);
  EXPECT_EQ(counts, 1);
  EXPECT_EQ(UserSocialData::InviteCount(), 3);
  social->dirty = false;
  UserSocialData::SetInviteCount(3);
  EXPECT_EQ(counts, 1);
  EXPECT_FALSE(social->dirty) << "the same count changes nothing";

  EXPECT_TRUE(social->CanClaimInviteReward(5));
  social->AddClaimedInviteRewards(5);
  social->AddClaimedInviteRewards(10);
  social->dirty = false;
  // Claiming 5 a second time neither adds an id nor marks the part as changed.
  social->AddClaimedInviteRewards(5);
  EXPECT_FALSE(social->dirty);
  EXPECT_EQ(social->InviteRewardIds, (Ids{5, 10}));
  EXPECT_FALSE(social->CanClaimInviteReward(5));
  EXPECT_TRUE(social->CanClaimInviteReward(20));
  // The three notices are the count and the claims 5 and 10. The two link writes raise their event
  // but do not show up here.
  EXPECT_EQ(watcher.heard, (std::vector<std::string>{"(none)", "(none)", "(none)"}))
      << "the count and each new claim notify the unnamed scope";

  social->Save();
  RestartPlayer();
  EXPECT_EQ(UserSocialData::InviteLink(), "https://invite.test/a");
  EXPECT_EQ(UserSocialData::InviteCount(), 3);
  EXPECT_EQ(UserSocialData::Ins()->InviteRewardIds, (Ids{5, 10}));
}

TEST_F(UserSocialDataTest, ASaveWithoutClaimsLoadsWithAnEmptyList) {
  // Writes the save file directly, with null where the list belongs. It has to happen before
  // Ins(), which loads the part.
  engine::SaveFileStore(DataFolder(), Keys().savePassword)
      .Write(LocalData::EncodeString("UserSocialData"),
             ParseJson(R"({"$type": "orvix.UserSocialData", "inviteLink": "L", "inviteCount": 2,
                           "InviteRewardIds": null})"));
  std::shared_ptr<UserSocialData> social = UserSocialData::Ins();
  EXPECT_EQ(social->inviteLink, "L");
  EXPECT_EQ(social->InviteRewardIds, Ids{});
  // Adding to the list proves that the null became a usable empty list.
  social->AddClaimedInviteRewards(5);
  EXPECT_EQ(social->InviteRewardIds, Ids{5});
}

TEST_F(UserSocialDataTest, ABoundPartWritesItsFieldsOnceTheDocumentHasLoaded) {
  UseCloud(true);
  std::shared_ptr<UserSocialData> social = UserSocialData::Ins();
  UserSocialData::SetInviteLink("L1");
  social->CreateRemoteUpdater();
  // Still loading: nothing to write to, and nothing fails.
  UserSocialData::SetInviteCount(2);
  // Made while loading, this claim is not lost: it is stored together with the later one as [5,
  // 10].
  social->AddClaimedInviteRewards(5);

  std::shared_ptr<FirestoreUserData> document = LoadDocument();
  EXPECT_EQ(document->InviteLink, "L1");
  EXPECT_EQ(document->InviteCount, 2);
  UserSocialData::SetInviteLink("L2");
  UserSocialData::SetInviteCount(4);
  social->AddClaimedInviteRewards(10);
  Flush();
  Value stored = Stored();
  EXPECT_EQ(stored["InviteLink"], Value("L2"));
  EXPECT_EQ(stored["InviteCount"], Value(4));
  EXPECT_EQ(stored["InviteRewardIds"], ParseJson("[5, 10]"));
}

TEST_F(UserSocialDataTest, AnExistingDocumentGivesTheLinkAndCountButNotTheClaims) {
  UseCloud(true);
  backend_.documents->Put(kDocument,
                          ParseJson(R"({"InviteLink": "remote", "InviteCount": 7, "InviteRewardIds": [20]})"));
  std::shared_ptr<UserSocialData> social = UserSocialData::Ins();
  // Sets the field itself, past SetInviteLink(), to have a local value that differs from the
  // document's.
  social->inviteLink = "local";
  social->AddClaimedInviteRewards(5);
  social->dirty = false;
  int told = 0;
  social->OnInviteLinkUpdated.Add([&] { ++told; });
  social->OnInviteCountUpdated.Add([&] { ++told; });
  social->CreateRemoteUpdater();
  std::shared_ptr<FirestoreUserData> document = LoadDocument();
  EXPECT_EQ(social->inviteLink, "remote");
  EXPECT_EQ(social->inviteCount, 7);
  // The local claim 5 stays and the document's 20 is not taken over.
  EXPECT_EQ(social->InviteRewardIds, Ids{5});
  // Taking values from the document raises no events, does not mark the part as changed and queues
  // no write back.
  EXPECT_EQ(told, 0);
  EXPECT_FALSE(social->dirty);
  EXPECT_TRUE(document->requests.Empty());

  // A document that never held a link keeps the device's.
  RemoteDataManager::CleanUp();
  // CleanUp() above drops the earlier binding, so the part can be bound afresh to this second
  // document. Its null link leaves the value from the first load in place, while its count of 1 is
  // taken.
  backend_.documents->Put(kDocument, ParseJson(R"({"InviteLink": null, "InviteCount": 1})"));
  social->CreateRemoteUpdater();
  LoadDocument();
  EXPECT_EQ(social->inviteLink, "remote");
  EXPECT_EQ(social->inviteCount, 1);
}

}  // namespace
}  // namespace orvix

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "framework/data/save/remotable/remotable_user_data.h"
#include "framework/online/cloud/user/firestore_user_data.h"

namespace orvix {

// What the invite feature remembers on the device: the player's own invite link, how many players accepted the
// player's invites, and which invite-reward tiers were claimed, each remembered by the number of accepted
// invites it needs. The invite service reads and writes it; granting a tier's reward is the service's work.
class UserSocialData : public RemotableUserData<remotedata::FirestoreUserData> {
 public:
  static constexpr const char* kInviteLink = "InviteLink";
  static constexpr const char* kInviteCount = "InviteCount";
  static constexpr const char* kInviteRewardIds = "InviteRewardIds";

  static void Reflect(engine::TypeInfo<UserSocialData>& type);
  // Null once the local store is gone (at shutdown).
  static std::shared_ptr<UserSocialData> Ins();

  // "" for a new player.
  static std::string InviteLink();
  // Raises OnInviteLinkUpdated on every write, also of the same link.
  static void SetInviteLink(std::string link);
  static int InviteCount();
  // Writing the count it already holds does nothing.
  static void SetInviteCount(int count);

  bool CanClaimInviteReward(int inviteRequire) const;
  // Remembers the tier once.
  void AddClaimedInviteRewards(int inviteRequire);

  void OnLoad() override;
  void OnRemoteDataSync(std::shared_ptr<remotedata::FirestoreUserData> remoteData) override;
  void OnRemoteDataCreated(std::shared_ptr<remotedata::FirestoreUserData> remoteData) override;

  engine::Event<> OnInviteLinkUpdated;
  engine::Event<> OnInviteCountUpdated;
  std::string inviteLink;
  std::int32_t inviteCount = 0;
  // The claimed tiers in claim order, each once; a save file without them loads as none, which OnLoad mends.
  std::optional<std::vector<std::int32_t>> InviteRewardIds = std::vector<std::int32_t>{};

 private:
  void WriteRemoteInviteLink();
  void WriteRemoteInviteCount();
};

}  // namespace orvix

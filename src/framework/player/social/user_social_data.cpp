#include "framework/player/social/user_social_data.h"

#include <algorithm>
#include <utility>

#include "framework/data/save/local_data.h"
#include "framework/player/document_writes.h"
#include "framework/startup/global_config.h"

namespace orvix {

using remotedata::FirestoreUserData;

void UserSocialData::Reflect(engine::TypeInfo<UserSocialData>& type) {
  type.Base<RemotableUserData<FirestoreUserData>>()
      .Field("inviteLink", &UserSocialData::inviteLink)
      .Field("inviteCount", &UserSocialData::inviteCount)
      .Field("InviteRewardIds", &UserSocialData::InviteRewardIds);
}

std::shared_ptr<UserSocialData> UserSocialData::Ins() { return LocalData::Get<UserSocialData>(); }

std::string UserSocialData::InviteLink() {
  std::shared_ptr<UserSocialData> part = Ins();
  return part ? part->inviteLink : std::string();
}

void UserSocialData::SetInviteLink(std::string link) {
  std::shared_ptr<UserSocialData> part = Ins();
  if (!part) return;
  part->inviteLink = std::move(link);
  part->dirty = true;
  part->OnInviteLinkUpdated.Raise();
}

int UserSocialData::InviteCount() {
  std::shared_ptr<UserSocialData> part = Ins();
  return part ? part->inviteCount : 0;
}

void UserSocialData::SetInviteCount(int count) {
  std::shared_ptr<UserSocialData> part = Ins();
  if (!part || part->inviteCount == count) return;
  part->inviteCount = count;
  part->OnInviteCountUpdated.Raise();
  part->DirtyAndNotify();
}

bool UserSocialData::CanClaimInviteReward(int inviteRequire) const {
  return !InviteRewardIds || std::ranges::find(*InviteRewardIds, inviteRequire) == InviteRewardIds->end();
}

void UserSocialData::AddClaimedInviteRewards(int inviteRequire) {
  if (!CanClaimInviteReward(inviteRequire)) return;
  if (!InviteRewardIds) InviteRewardIds.emplace();
  InviteRewardIds->push_back(inviteRequire);
  DirtyAndNotify();
  if (DocumentWrites writes{*this}) {
    writes.Record().InviteRewardIds = InviteRewardIds;
    writes.Queue(kInviteRewardIds, *InviteRewardIds);
  }
}

void UserSocialData::WriteRemoteInviteLink() {
  if (DocumentWrites writes{*this}) {
    writes.Record().InviteLink = inviteLink;
    writes.Queue(kInviteLink, inviteLink);
  }
}

void UserSocialData::WriteRemoteInviteCount() {
  if (DocumentWrites writes{*this}) {
    writes.Record().InviteCount = inviteCount;
    writes.Queue(kInviteCount, inviteCount);
  }
}

void UserSocialData::OnLoad() {
  RemotableUserData::OnLoad();
  if (!InviteRewardIds) InviteRewardIds.emplace();
  GlobalConfig* config = GlobalConfig::Ins();
  if (!config || !config->StoreRemoteData()) return;
  OnInviteLinkUpdated.Add([this] { WriteRemoteInviteLink(); });
  OnInviteCountUpdated.Add([this] { WriteRemoteInviteCount(); });
}

void UserSocialData::OnRemoteDataCreated(std::shared_ptr<FirestoreUserData> remoteData) {
  DocumentWrites writes{std::move(remoteData)};
  if (!writes) return;
  writes.Record().InviteLink = inviteLink;
  writes.Record().InviteCount = inviteCount;
  writes.Queue(kInviteLink, inviteLink);
  writes.Queue(kInviteCount, inviteCount);
}

void UserSocialData::OnRemoteDataSync(std::shared_ptr<FirestoreUserData> remoteData) {
  if (!remoteData) return;
  // A document that never held a link leaves the one made on this device.
  if (remoteData->InviteLink) inviteLink = *remoteData->InviteLink;
  if (remoteData->InviteCount) inviteCount = *remoteData->InviteCount;
}

}  // namespace orvix

/*
 * Keeps the invites page in step with the player's social data. The component holds no copy of the
 * link, count or tier: Refresh reads them anew and sets every widget from them, on enabling, on
 * the two social events and after a claim. The buttons go through GameSocial, and making a link
 * runs as a coroutine that may finish after the page is gone.
 */
#include "app/gallery/gallery_invites.h"

#include <memory>
#include <string>

#include "engine/locale/localization.h"
#include "framework/online/social/game_social.h"
#include "framework/player/profile/user_data.h"
#include "framework/player/social/user_social_data.h"
#include "services/backend/backend.h"

namespace app {

using orvix::GameSocial;
using orvix::UserSocialData;

void GalleryInvites::Reflect(engine::TypeInfo<GalleryInvites>& type) {
  type.Base<engine::Component>()
      .Field("linkText", &GalleryInvites::linkText)
      .Field("countText", &GalleryInvites::countText)
      .Field("statusText", &GalleryInvites::statusText)
      .Field("tierReward", &GalleryInvites::tierReward)
      .Field("claimButton", &GalleryInvites::claimButton)
      .Field("claimedNode", &GalleryInvites::claimedNode)
      .Field("noRewardNode", &GalleryInvites::noRewardNode)
      .Method("MakeLink", &GalleryInvites::MakeLink)
      .Method("ShareLink", &GalleryInvites::ShareLink)
      .Method("FriendJoins", &GalleryInvites::FriendJoins)
      .Method("CheckInvites", &GalleryInvites::CheckInvites)
      .Method("Claim", &GalleryInvites::Claim);
}

void GalleryInvites::OnEnable() {
  if (std::shared_ptr<UserSocialData> social = UserSocialData::Ins()) {
    // Both handlers capture this and are registered with it as owner, which is the key OnDisable
    // uses to remove them.
    social->OnInviteLinkUpdated.Add([this] { Refresh(); }, this);
    social->OnInviteCountUpdated.Add([this] { Refresh(); }, this);
  }
  // Changes made while the page was disabled raised no handler here, so the widgets are brought up
  // to date once by hand.
  Refresh();
}

void GalleryInvites::OnDisable() {
  if (std::shared_ptr<UserSocialData> social = UserSocialData::Ins()) {
    social->OnInviteLinkUpdated.RemoveOwner(this);
    social->OnInviteCountUpdated.RemoveOwner(this);
  }
}

void GalleryInvites::MakeLink() { MakeThenShare(false); }
void GalleryInvites::ShareLink() { MakeThenShare(true); }

engine::Task<> GalleryInvites::MakeThenShare(bool share) {
  // The component may be destroyed while the coroutine is suspended, so after each co_await it is
  // reached through this handle, tested first, and not through this.
  engine::Handle<GalleryInvites> self(this);
  std::string link;
  try {
    link = co_await GameSocial::GetOrCreateInviteLink();
  } catch (const std::exception&) {
    if (self) self->ShowStatus("TXT_INVITE_LINK_FAILED");
    co_return;
  }
  // MakeLink stops here without touching the page; a new link reaches the text through
  // OnInviteLinkUpdated.
  if (!share) co_return;
  co_await GameSocial::Share(engine::Localization::Get().Translate("TXT_INVITE_SHARE_TEXT"), link);
  if (self) self->ShowStatus("TXT_INVITE_SHARED");
}

void GalleryInvites::FriendJoins() {
  engine::Value fields = engine::Value::MakeObject();
  // The counter is raised before use, so a fresh component's first friend is "gallery-friend-1"
  // and each later tap adds a different id.
  fields["InvitedId"] = "gallery-friend-" + std::to_string(++friendsJoined_);
  services::Backend().documents->Add(GameSocial::ListCollection(orvix::UserData::UserId()), std::move(fields));
}

// The check counts what the list holds now and offers the tier passed; the page follows the count.
void GalleryInvites::CheckInvites() { GameSocial::CheckRewardByInviteLink(); }

void GalleryInvites::Claim() {
  GameSocial::ClaimInviteReward();
  Refresh();
}

void GalleryInvites::ShowStatus(const char* term) {
  if (!statusText) return;
  statusText->Owner().SetActive(true);
  statusText->SetTerm(term);
}

void GalleryInvites::Refresh() {
  std::string link = UserSocialData::InviteLink();
  if (linkText) {
    linkText->SetText(link.empty() ? engine::Localization::Get().Translate("TXT_INVITE_NO_LINK") : link);
  }
  if (countText) countText->SetParameter("COUNT", std::to_string(GameSocial::InviteCount()));
  std::shared_ptr<orvix::InviteReward> tier = GameSocial::InviteReward();
  std::shared_ptr<UserSocialData> social = UserSocialData::Ins();
  // A tier without a reward detail counts as none. The && chain also guards the reads:
  // tier->require is reached only when tier is set.
  bool pending = tier && tier->rewardDetail;
  bool claimable = pending && social && social->CanClaimInviteReward(tier->require);
  if (tierReward) {
    tierReward->Owner().SetActive(pending);
    if (pending) tierReward->SetData(tier->rewardDetail);
  }
  // Of the next three widgets one is meant to show at a time: claimable implies pending, so
  // claimable, pending but not claimable, and not pending exclude each other and cover every case.
  if (claimButton) claimButton->Owner().SetActive(claimable);
  if (claimedNode) claimedNode->SetActive(pending && !claimable);
  if (noRewardNode) noRewardNode->SetActive(!pending);
}

void RegisterGalleryInvitesTypes() { engine::types::Register<GalleryInvites>("GalleryInvites"); }

}  // namespace app

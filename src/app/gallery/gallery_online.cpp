#include "app/gallery/gallery_online.h"

#include <memory>

#include "framework/player/online_rewards/user_online_reward.h"

namespace app {

void GalleryOnline::Reflect(engine::TypeInfo<GalleryOnline>& type) {
  type.Base<engine::Component>().Field("panel", &GalleryOnline::panel).Method("Claim", &GalleryOnline::Claim);
}

void GalleryOnline::OnEnable() {
  if (panel) panel->OnOnlineRewardClicked.Add([this](orvix::UIOnlineReward&) { Claim(); }, this);
}

void GalleryOnline::OnDisable() {
  if (panel) panel->OnOnlineRewardClicked.RemoveOwner(this);
}

void GalleryOnline::Claim() {
  // The part pays only the current step, and only once its minutes of play are reached.
  if (std::shared_ptr<orvix::UserOnlineReward> part = orvix::UserOnlineReward::Ins()) part->ClaimReward();
}

void RegisterGalleryOnlineTypes() { engine::types::Register<GalleryOnline>("GalleryOnline"); }

}  // namespace app

/*
 * Holds a subscription to the no-ads stat while enabled; the first call requested by Follow sets
 * the node, and later changes set it again.
 */
#include "game/ads/ui_banner_bg.h"

#include "engine/scene/scene_object.h"
#include "game/ads/vip_state.h"

namespace game {
namespace {

using Handler = orvix::BaseUserData::Handler;

}  // namespace

void UIBannerBG::Reflect(engine::TypeInfo<UIBannerBG>& type) {
  type.Base<engine::Component>().Field("gray", &UIBannerBG::gray);
}

void UIBannerBG::OnEnable() { vip::Follow(Handler::Bind(*this, &UIBannerBG::CheckVip)); }

// Must name the same object and method as the handler bound in OnEnable.
void UIBannerBG::OnDisable() { vip::Unfollow(Handler::Bind(*this, &UIBannerBG::CheckVip)); }

void UIBannerBG::CheckVip(orvix::BaseUserData&) {
  if (gray) gray->SetActive(!vip::IsVip());
}

}  // namespace game

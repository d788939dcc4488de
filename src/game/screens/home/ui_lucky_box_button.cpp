#include "game/screens/home/ui_lucky_box_button.h"

#include <algorithm>
#include <memory>
#include <string>

#include "framework/foundation/notify/observer_provider.h"
#include "framework/player/gatcha/user_gatcha.h"
#include "game/meta/lucky/lucky_box_popup.h"

namespace game {
namespace {

using Handler = orvix::BaseUserData::Handler;

// What the gacha part tells every listener when it changes as a whole (a new day's set, say).
const std::string& kGatchaScope = orvix::notify_detail::kUnnamedScope;

bool AnyBoxClosed() {
  std::shared_ptr<orvix::UserGatcha> gatcha = orvix::UserGatcha::Ins();
  std::shared_ptr<orvix::LuckyBoxes> set = gatcha ? gatcha->GetLuckyBoxes() : nullptr;
  if (!set) return false;
  return std::ranges::any_of(set->Boxes(), [](const auto& box) { return box && !box->Opened(); });
}

}  // namespace

void UILuckyBoxButton::Reflect(engine::TypeInfo<UILuckyBoxButton>& type) {
  type.Base<UIBaseFeatureButton>()
      .Field("canClaimNode", &UILuckyBoxButton::canClaimNode)
      .Field("timeNode", &UILuckyBoxButton::timeNode);
}

void UILuckyBoxButton::OnEnable() {
  UIBaseFeatureButton::OnEnable();
  if (auto gatcha = orvix::UserGatcha::Ins()) {
    gatcha->Subscribe(kUpdateDailyClaimStatus, Handler::Bind(*this, &UILuckyBoxButton::UpdateStatus), true);
    // The part's own notice of a new day's boxes, so that midnight passed on home brings the marker back.
    gatcha->Subscribe(kGatchaScope, Handler::Bind(*this, &UILuckyBoxButton::UpdateStatus), false);
  }
}

void UILuckyBoxButton::OnDisable() {
  UIBaseFeatureButton::OnDisable();
  if (auto gatcha = orvix::UserGatcha::Ins()) {
    gatcha->Unsubscribe(kUpdateDailyClaimStatus, Handler::Bind(*this, &UILuckyBoxButton::UpdateStatus));
    gatcha->Unsubscribe(kGatchaScope, Handler::Bind(*this, &UILuckyBoxButton::UpdateStatus));
  }
}

void UILuckyBoxButton::ButtonHandler() {
  UIBaseFeatureButton::ButtonHandler();
  LuckyBoxPopup::Show();
}

void UILuckyBoxButton::UpdateStatus(orvix::BaseUserData&) {
  const bool canClaim = AnyBoxClosed();
  if (canClaimNode) canClaimNode->SetActive(canClaim);
  if (timeNode) timeNode->SetActive(!canClaim);
}

}  // namespace game

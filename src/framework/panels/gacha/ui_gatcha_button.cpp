/*
 * Shows which chance feature UserGatcha currently offers and turns a tap into one of two events.
 * Start wires the tap and subscribes to the part; each notification then switches the two pictures
 * and restarts the count-down. HandleClick reads the part again at the moment of the tap, so its
 * choice does not depend on what was last drawn.
 */
#include "framework/panels/gacha/ui_gatcha_button.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/player/gatcha/user_gatcha.h"

namespace orvix {

void UIGatchaButton::Reflect(engine::TypeInfo<UIGatchaButton>& type) {
  type.Base<engine::Component>()
      .Field("button", &UIGatchaButton::button)
      .Field("countDownTime", &UIGatchaButton::countDownTime)
      .Field("spinNode", &UIGatchaButton::spinNode)
      .Field("luckyBoxesNode", &UIGatchaButton::luckyBoxesNode)
      .Field("onSpinClick", &UIGatchaButton::onSpinClick)
      .Field("onLuckyBoxClick", &UIGatchaButton::onLuckyBoxClick)
      .Method("HandleClick", &UIGatchaButton::HandleClick);
}

void UIGatchaButton::Start() {
  if (button) button->onClick.Add([this] { HandleClick(); }, this);
  if (!countDownTime) engine::LogError("UIGatchaButton {} needs a count-down", Owner().Path());
  std::shared_ptr<UserGatcha> gatcha = UserGatcha::Ins();
  if (!gatcha) return;
  // Remembers the very object subscribed to, so that OnDestroy unsubscribes from it and not from
  // whatever Ins() returns by then. The weak pointer does not keep the part alive.
  subscribed_ = gatcha;
  gatcha->Subscribe(*this);
}

void UIGatchaButton::OnDestroy() {
  // The part keeps plain pointers to its watchers, so a button that goes must leave it.
  if (std::shared_ptr<BaseUserData> gatcha = subscribed_.lock()) gatcha->Unsubscribe(*this);
}

void UIGatchaButton::OnNotify(IObservable&, std::span<const std::string>) {
  std::shared_ptr<UserGatcha> gatcha = UserGatcha::Ins();
  if (!gatcha) return;
  if (spinNode) spinNode->SetActive(gatcha->GetSpin() != nullptr);
  if (luckyBoxesNode) luckyBoxesNode->SetActive(gatcha->GetLuckyBoxes() != nullptr);
  if (countDownTime) countDownTime->StartWithDuration(gatcha->LastSeconds());
}

// The wheel wins when both features are on offer. The else branch also covers a missing part and a
// part offering neither, so listeners of onLuckyBoxClick can't assume that boxes exist.
void UIGatchaButton::HandleClick() {
  std::shared_ptr<UserGatcha> gatcha = UserGatcha::Ins();
  if (gatcha && gatcha->GetSpin()) {
    onSpinClick.Raise();
  } else {
    onLuckyBoxClick.Raise();
  }
}

}  // namespace orvix

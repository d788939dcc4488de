#include "game/ui/widgets/ui_health_protect.h"

#include <memory>

#include "engine/scene/scene_object.h"
#include "framework/player/profile/user_data.h"
#include "game/level/play/game_broker.h"
#include "game/state/currency_facade.h"
#include "game/ui/widgets/infinite_lives.h"

namespace game {
namespace {

// The full label comes back from five lives on, whatever the currency's maximum.
constexpr double kFullLives = 5;

// Lives regrow up to their regrowth cap; gains may go beyond it, so that cap is what "full" means.
double FullLives(orvix::Currency& life) { return life.GrowOverTime() ? life.GrowMaxValue() : life.MaxValue(); }

}  // namespace

void UIHealthProtect::Reflect(engine::TypeInfo<UIHealthProtect>& type) {
  type.Base<engine::Component>()
      .Field("fullText", &UIHealthProtect::fullText)
      .Field("timeText", &UIHealthProtect::timeText)
      .Field("uICountDownTime", &UIHealthProtect::uICountDownTime)
      .Field("healthProtectNode", &UIHealthProtect::healthProtectNode)
      .Method("OnChanged", &UIHealthProtect::OnChanged)
      .Method("SetStatus", &UIHealthProtect::SetStatus)
      .Method("SetText", &UIHealthProtect::SetText);
}

void UIHealthProtect::OnEnable() {
  OnChanged();
  // The profile part never tells this scope, so only the first call comes from it.
  if (std::shared_ptr<orvix::UserData> profile = orvix::UserData::Ins()) profile->Subscribe(*this, {Life::kName});
  GameBroker::Subscribe("UpdateLife", GameBroker::Handler::Bind(*this, &UIHealthProtect::OnUpdateLife), false);
}

void UIHealthProtect::OnDisable() {
  if (std::shared_ptr<orvix::UserData> profile = orvix::UserData::Ins()) profile->Unsubscribe(*this);
  GameBroker::Unsubscribe("UpdateLife", GameBroker::Handler::Bind(*this, &UIHealthProtect::OnUpdateLife));
}

void UIHealthProtect::OnNotify(orvix::IObservable&, std::span<const std::string>) {
  OnChanged();
  SetStatus();
}

void UIHealthProtect::OnUpdateLife(GameManager&) {
  OnChanged();
  SetStatus();
}

void UIHealthProtect::OnChanged() {
  const double left = InfiniteLivesLeft();
  const bool running = left > 0;
  std::shared_ptr<orvix::Currency> life = Life::GetCurrency();
  const bool isFull = life && life->Value() >= FullLives(*life) && !running;
  SetText(isFull);
  if (!healthProtectNode) return;
  healthProtectNode->SetActive(running);
  if (running && uICountDownTime) uICountDownTime->StartWithDuration(static_cast<float>(left));
}

void UIHealthProtect::SetText(bool isFull) {
  if (fullText) fullText->Owner().SetActive(isFull);
  if (timeText) timeText->Owner().SetActive(!isFull);
}

void UIHealthProtect::SetStatus() {
  if (!fullText || fullText->Owner().ActiveSelf()) return;
  if (Life::Value() >= kFullLives && InfiniteLivesLeft() <= 0) fullText->Owner().SetActive(true);
}

}  // namespace game

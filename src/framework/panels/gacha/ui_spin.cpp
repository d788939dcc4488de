/*
 * Runs the wheel from payment to reward. Spin and MultiSpin check, take the price and call DoSpin,
 * which draws the slot first and then turns the rotator to it. When the tween ends, FinishTurn
 * adds the point and calls the completion it was given, which grants the reward and either brings
 * the buttons back or schedules the next turn. The flag spining covers one turn and multiSpinCount
 * a whole run; together they keep a second spin from starting.
 */
#include "framework/panels/gacha/ui_spin.h"

#include <glm/glm.hpp>

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tweens.h"
#include "framework/player/currency/currency.h"
#include "framework/player/gatcha/user_gatcha.h"
#include "framework/player/rewards/reward_consumer.h"

namespace orvix {
namespace {

constexpr float kWholeTurn = 360;

void Grant(const UISpinItem& item) {
  const std::shared_ptr<SpinItemConfig>& config = item.Config();
  if (config && config->reward) RewardConsumer::ConsumeReward(*config->reward, 1);
}

// Takes the amount separately because the widget supplies only the currency; the value is negated,
// so a price of 50 is added as -50.
void Charge(const UIPrice& widget, std::int64_t value) {
  if (std::shared_ptr<Currency> currency = widget.GetCurrency()) {
    currency->AddValue(-static_cast<double>(value), true, UnitApplyType::Single);
  }
}

}  // namespace

void UISpin::Reflect(engine::TypeInfo<UISpin>& type) {
  type.Base<engine::Component>()
      .Field("rotator", &UISpin::rotator)
      .Field("progress", &UISpin::progress)
      .Field("countDownTime", &UISpin::countDownTime)
      .Field("price", &UISpin::price)
      .Field("spinButton", &UISpin::spinButton)
      .Field("delayPerSpin", &UISpin::delayPerSpin)
      .Field("multiSpinText", &UISpin::multiSpinText)
      .Field("multiSpinPrice", &UISpin::multiSpinPrice)
      .Field("multiSpinButton", &UISpin::multiSpinButton)
      .Field("round", &UISpin::round)
      .Field("rotateDuration", &UISpin::rotateDuration)
      .Field("rotationEase", &UISpin::rotationEase)
      .Field("anglePadding", &UISpin::anglePadding)
      .Field("spinSfx", &UISpin::spinSfx)
      .Field("bigWinSfx", &UISpin::bigWinSfx)
      .Field("onSpinStart", &UISpin::onSpinStart)
      .Field("onMultiSpinStart", &UISpin::onMultiSpinStart)
      .Field("onMultiSpinStop", &UISpin::onMultiSpinStop)
      .Field("onSpinStop", &UISpin::onSpinStop)
      .Method("Spin", &UISpin::Spin)
      .Method("MultiSpin", &UISpin::MultiSpin)
      .Method("UpdateUI", &UISpin::UpdateUI);
}

void UISpin::Start() {
  if (spinButton) spinButton->onClick.Add([this] { Spin(); }, this);
  if (multiSpinButton) multiSpinButton->onClick.Add([this] { MultiSpin(); }, this);
  if (std::shared_ptr<UserGatcha> gatcha = UserGatcha::Ins(); gatcha && countDownTime) {
    countDownTime->StartWithDuration(gatcha->LastSeconds());
  }
  UpdateSpinDetail();
  initialized = true;
}

void UISpin::OnEnable() {
  if (initialized) UpdateSpinDetail();
}

void UISpin::OnDestroy() {
  // The part keeps plain pointers to its watchers, so a panel that goes must leave it.
  if (std::shared_ptr<BaseUserData> gatcha = subscribed_.lock()) gatcha->Unsubscribe(*this);
}

void UISpin::OnNotify(IObservable&, std::span<const std::string>) { UpdateUI(); }

void UISpin::UpdateSpinDetail() {
  std::shared_ptr<UserGatcha> gatcha = UserGatcha::Ins();
  std::shared_ptr<orvix::Spin> current = gatcha ? gatcha->GetSpin() : nullptr;
  // An unchanged wheel keeps its slots and its subscription, so enabling the panel again doesn't
  // bind them twice.
  if (!current || current == spin) return;
  std::shared_ptr<SpinDetail> detail = current->Detail();
  if (!detail) return;
  // The two are set together, and only once the detail is known to exist. Spin and MultiSpin rely
  // on this: they test spinDetail and then use spin unchecked.
  spin = std::move(current);
  spinDetail = std::move(detail);
  spinItems.clear();
  std::vector<UISpinItem*> found = Owner().GetComponentsInChildren<UISpinItem>();
  if (found.size() > spinDetail->spinItems.size()) {
    engine::LogError("UISpin: the wheel has {} slots, but wheel {} defines {}", found.size(), spinDetail->id,
                     spinDetail->spinItems.size());
    // Surplus slots are left unbound and can't be drawn: with 10 slots and 8 definitions the last
    // 2 drop out. With fewer slots than definitions, the definitions left over are never drawn,
    // since the draw looks only at bound slots.
    found.resize(spinDetail->spinItems.size());
  }
  for (std::size_t i = 0; i < found.size(); ++i) {
    found[i]->SetData(spinDetail->spinItems[i]);
    spinItems.emplace_back(*found[i]);
  }
  if (progress) progress->SetSpin(spin);
  subscribed_ = gatcha;
  // Also the points' scope, so that points gained elsewhere show on the track.
  gatcha->Subscribe(*this, {kScope, kPointScope});
}

void UISpin::UpdateUI() {
  if (spining || !spin || !spinDetail) return;
  if (price) {
    // Shares the definition's record: a free spin shows a price of its own and never changes the cost.
    price->SetPrice(std::shared_ptr<PriceConfig>(spinDetail, &spinDetail->cost));
    if (spin->FreeSpin()) price->SetPriceValue(0);
  }
  if (spinDetail->pointEnabled && progress) progress->SetValue(spin->Point());
  // Comes after the price is set above, so the button follows the price now shown, including a
  // free spin's 0.
  if (spinButton) spinButton->interactable = price && price->UserCanPay();
  if (multiSpinText) multiSpinText->SetText("x" + std::to_string(spinDetail->multiSpin));
  if (multiSpinPrice) multiSpinPrice->SetPrice(std::make_shared<PriceConfig>(MultiSpinCost()));
  if (multiSpinButton) {
    multiSpinButton->interactable = multiSpinPrice && multiSpinPrice->UserCanPay();
    // The multi-spin is hidden while a free spin is waiting and for as long as a run has turns
    // left.
    multiSpinButton->Owner().SetActive(!spin->FreeSpin() && multiSpinCount == 0);
  }
}

PriceConfig UISpin::MultiSpinCost() const {
  if (!spinDetail) return {};
  // The discount is the factor still to be paid, not the part taken off: a cost of 100 with 10
  // spins and 0.8 gives 1000, then 800.
  return (spinDetail->cost * static_cast<float>(spinDetail->multiSpin)) * spinDetail->multiSpinDiscount;
}

void UISpin::Spin() {
  // Between the turns of a run spining is false, so the count must be tested as well, or a tap
  // during the pause would start a spin of its own.
  if (spining || multiSpinCount > 0 || !spinDetail) return;
  if (!price || !price->UserCanPay()) return;
  if (!CanTurn()) return;
  if (spin->FreeSpin()) {
    spin->SetFreeSpin(false);
  } else {
    Charge(*price, spinDetail->cost.value);
  }
  MarkGatchaDirty();
  DoSpin(&UISpin::HandleSpinDone);
}

void UISpin::MultiSpin() {
  if (spining || multiSpinCount > 0 || !spinDetail) return;
  if (!multiSpinPrice || !multiSpinPrice->UserCanPay()) return;
  if (!CanTurn()) return;
  // The whole run is paid for here; its later turns go straight to DoSpin and charge nothing.
  Charge(*multiSpinPrice, MultiSpinCost().value);
  MarkGatchaDirty();
  // Must be set before the first turn, since every finished turn takes one off: 10 becomes 9 after
  // the first and 0 after the tenth.
  multiSpinCount = spinDetail->multiSpin;
  onMultiSpinStart.Raise();
  DoSpin(&UISpin::HandleMultiSpinDone);
}

bool UISpin::CanTurn() const {
  if (!rotator) {
    engine::LogError("Rotator can not be null!!!");
    return false;
  }
  if (spinItems.empty()) {
    engine::LogError("UISpin: the wheel has no slots to draw");
    return false;
  }
  return true;
}

UISpinItem* UISpin::CalculateSelectedItem() {
  std::vector<std::shared_ptr<SpinItemConfig>> configs;
  for (const engine::Handle<UISpinItem>& item : spinItems) {
    if (item && item->Config()) configs.push_back(item->Config());
  }
  std::shared_ptr<SpinItemConfig> drawn = DrawByWeight(std::move(configs), weightPoint);
  for (const engine::Handle<UISpinItem>& item : spinItems) {
    // Matches by record identity, not by equal contents. If two slots shared one record, the first
    // would be picked.
    if (item && drawn && item->Config() == drawn) return item.Get();
  }
  return nullptr;
}

void UISpin::DoSpin(Completion onCompleted) {
  if (!rotator) {
    engine::LogError("Rotator can not be null!!!");
    return;
  }
  if (spinSfx) spinSfx->Play();
  spining = true;
  // The outcome is fixed before the wheel moves; the turn only shows it.
  UISpinItem* drawn = CalculateSelectedItem();
  selectedItem = drawn ? engine::Handle<UISpinItem>(*drawn) : engine::Handle<UISpinItem>();
  ShowButtons(false);
  onSpinStart.Raise();
  const glm::vec3 panel = Owner().LocalEulerAngles();
  const float zItem = drawn ? drawn->Owner().LocalEulerAngles().z : 0;
  const float pad = engine::random::Range(-anglePadding, anglePadding);
  // With the panel at 0, a slot at 90, a pad of 5 and 10 rounds, the target is -(90 + 5 + 3600) =
  // -3695, the same position as -95, which leaves the slot at -5, just off the pointer. The round
  // count should be whole: 10.5 would stop the wheel half a turn away from the drawn slot.
  const glm::vec3 to{panel.x, panel.y, -(zItem + pad + round * kWholeTurn - panel.z)};
  // The tween holds a handle rather than a bare this, so a turn that ends after the panel is gone
  // does nothing.
  engine::Handle<UISpin> self(*this);
  dt = engine::tween::LocalRotate(rotator, to, rotateDuration, engine::RotateMode::Beyond360)
           .SetEase(rotationEase)
           .OnComplete([self, onCompleted] {
             if (self) self.Get()->FinishTurn(onCompleted);
           });
}

void UISpin::FinishTurn(Completion onCompleted) {
  // Cleared before the completion runs, because UpdateUI returns at once while it is set.
  spining = false;
  dt = engine::Tween();
  if (spinSfx) spinSfx->Stop();
  UISpinItem* item = selectedItem.Get();
  if (!item) {
    ShowButtons(true);
    multiSpinCount = 0;
    UpdateUI();
    return;
  }
  if (item->Config() && item->Config()->isBigReward && bigWinSfx) bigWinSfx->Play();
  // Points count per turn, not per purchase, so a run of 10 adds 10. Adding them before the
  // completion lets its UpdateUI show the new total.
  if (spinDetail && spinDetail->pointEnabled) spin->AddPoint(1);
  (this->*onCompleted)(*item);
}

void UISpin::HandleSpinDone(UISpinItem& item) {
  Grant(item);
  // ShowButtons turns both buttons on regardless of state; UpdateUI must follow to hide the
  // multi-spin again if a free spin is waiting.
  ShowButtons(true);
  UpdateUI();
  onSpinStop.Raise(&item);
}

void UISpin::HandleMultiSpinDone(UISpinItem& item) {
  --multiSpinCount;
  Grant(item);
  UpdateUI();
  onSpinStop.Raise(&item);
  if (multiSpinCount <= 0) {
    multiSpinCount = 0;
    onMultiSpinStop.Raise();
    ShowButtons(true);
    UpdateUI();
    return;
  }
  engine::Handle<UISpin> self(*this);
  engine::tween::DelayedCall(delayPerSpin,
                             [self] {
                               if (self) self.Get()->DoSpin(&UISpin::HandleMultiSpinDone);
                             })
      .SetTarget(Owner())
      .InRealTime();
}

void UISpin::ShowButtons(bool shown) {
  if (spinButton) spinButton->Owner().SetActive(shown);
  if (multiSpinButton) multiSpinButton->Owner().SetActive(shown);
}

void UISpin::MarkGatchaDirty() {
  if (std::shared_ptr<UserGatcha> gatcha = UserGatcha::Ins()) gatcha->dirty = true;
}

}  // namespace orvix

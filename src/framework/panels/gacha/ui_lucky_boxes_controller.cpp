/*
 * Binds the current set of lucky boxes to a list of widgets and carries out a purchase when one is
 * tapped. Start and later enables go through UpdateBoxDetails, which rebuilds the list only when
 * the part holds a different set. Each widget's tap comes back to OnBoxClicked, which draws,
 * charges, marks the box, grants the reward and redraws, in that order.
 */
#include "framework/panels/gacha/ui_lucky_boxes_controller.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "framework/player/currency/currency.h"
#include "framework/player/gatcha/user_gatcha.h"
#include "framework/player/rewards/reward_consumer.h"

namespace orvix {

void UILuckyBoxesController::Reflect(engine::TypeInfo<UILuckyBoxesController>& type) {
  type.Base<engine::Component>()
      .Field("boxContainer", &UILuckyBoxesController::boxContainer)
      .Field("price", &UILuckyBoxesController::price)
      .Field("countDownTime", &UILuckyBoxesController::countDownTime)
      .Method("UpdateBoxDetails", &UILuckyBoxesController::UpdateBoxDetails);
}

void UILuckyBoxesController::Start() {
  UpdateBoxDetails();
  if (std::shared_ptr<UserGatcha> gatcha = UserGatcha::Ins(); gatcha && countDownTime) {
    countDownTime->StartWithDuration(gatcha->LastSeconds());
  }
  initialized = true;
}

void UILuckyBoxesController::OnEnable() {
  // An enable that comes before Start does nothing here; Start does the first binding and sets the
  // flag.
  if (initialized) UpdateBoxDetails();
}

void UILuckyBoxesController::UpdateBoxDetails() {
  std::shared_ptr<UserGatcha> gatcha = UserGatcha::Ins();
  std::shared_ptr<orvix::LuckyBoxes> current = gatcha ? gatcha->GetLuckyBoxes() : nullptr;
  // Sets are compared by pointer: the same set keeps its widgets, and a missing one leaves the
  // last set on show.
  if (!current || current == luckyBoxes) return;
  luckyBoxes = std::move(current);
  luckyBoxesDetail = luckyBoxes->Detail();
  engine::SceneObject* container = boxContainer ? boxContainer.Get() : &Owner();
  listContainer.SetList(container, luckyBoxes->Boxes(), [this](UILuckyBox& widget) {
    widget.onBoxClicked = [this](UILuckyBox& clicked) { OnBoxClicked(clicked); };
  });
  if (price && luckyBoxesDetail)
    price->SetPrice(std::shared_ptr<PriceConfig>(luckyBoxesDetail, &luckyBoxesDetail->cost));
}

void UILuckyBoxesController::OnBoxClicked(UILuckyBox& widget) {
  if (!price || !price->UserCanPay() || !luckyBoxes) return;
  const std::shared_ptr<orvix::LuckyBox>& box = widget.LuckyBox();
  if (!box || box->Opened()) return;
  std::shared_ptr<LuckyBoxConfig> config = luckyBoxes->OpenRandomBox();
  // Nothing left to draw: the price stays with the player.
  if (!config) return;
  if (std::shared_ptr<Currency> currency = price->GetCurrency(); currency && luckyBoxesDetail) {
    currency->AddValue(-static_cast<double>(luckyBoxesDetail->cost.value), true, UnitApplyType::Single);
  }
  // The box must be marked before the widget is redrawn, because SetData reads Opened() and
  // Config() from the box itself.
  luckyBoxes->SetBoxOpened(box, config);
  if (config->reward) RewardConsumer::ConsumeReward(*config->reward, 1);
  widget.SetData(box);
  price->UpdateUI();
}

}  // namespace orvix

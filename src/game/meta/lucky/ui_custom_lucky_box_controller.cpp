/*
 * Fills the grid with the player's current lucky boxes and opens them in two ways. A tap draws a
 * content, opens the box, records its id and grants the reward; OpenAllBox opens the rest in a
 * timed routine without recording or granting. Both draw from the same luckyBoxes, and the opening
 * flag keeps taps out while the routine runs. The popup follows along through OnInitUIComplete and
 * OnOpenBox.
 */
#include "game/meta/lucky/ui_custom_lucky_box_controller.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene_object.h"
#include "framework/panels/collect/collecting_manager.h"
#include "framework/player/gatcha/user_gatcha.h"
#include "framework/player/rewards/reward_consumer.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

constexpr float kRevealInterval = 0.1f;
constexpr float kRevealHoldSeconds = 2;

// A cell without a box is neither closed nor open.
bool IsClosed(const UILuckyBoxExt* ui) { return ui && ui->LuckyBox() && !ui->LuckyBox()->Opened(); }

}  // namespace

void UICustomLuckyBoxController::Reflect(engine::TypeInfo<UICustomLuckyBoxController>& type) {
  type.Base<engine::Component>()
      .Field("boxContainer", &UICustomLuckyBoxController::boxContainer)
      .Field("countDownTime", &UICustomLuckyBoxController::countDownTime)
      .Method("UpdateBoxDetails", &UICustomLuckyBoxController::UpdateBoxDetails);
}

void UICustomLuckyBoxController::Start() {
  UpdateBoxDetails();
  if (std::shared_ptr<orvix::UserGatcha> gatcha = orvix::UserGatcha::Ins(); gatcha && countDownTime) {
    countDownTime->StartWithDuration(gatcha->LastSeconds());
  }
  initialized = true;
}

void UICustomLuckyBoxController::OnEnable() {
  // Until Start has run the fill is left to it; later showings refresh the grid here.
  if (initialized) UpdateBoxDetails();
  if (orvix::CollectingManager* collect = orvix::CollectingManager::Ins()) collect->SetAllowCollect(false);
}

void UICustomLuckyBoxController::OnDisable() {
  orvix::CollectingManager* collect = orvix::CollectingManager::Ins();
  if (!collect) return;
  collect->SetAllowCollect(true);
  // Permission has to come back first, so that the gains held meanwhile may fly when they are
  // notified.
  collect->NotifyAll();
}

void UICustomLuckyBoxController::UpdateBoxDetails() {
  std::shared_ptr<orvix::UserGatcha> gatcha = orvix::UserGatcha::Ins();
  std::shared_ptr<orvix::LuckyBoxes> current = gatcha ? gatcha->GetLuckyBoxes() : nullptr;
  // The same set is not laid out again, and OnInitUIComplete is then not raised either.
  if (!current || current == luckyBoxes) return;
  luckyBoxes = std::move(current);
  luckyBoxesDetail = luckyBoxes->Detail();
  engine::SceneObject* container = boxContainer ? boxContainer.Get() : &Owner();
  listContainer.SetList(container, luckyBoxes->Boxes(), [this](UILuckyBoxExt& ui) {
    ui.onBoxExtClicked = [this](UILuckyBoxExt& clicked) { OnBoxClicked(clicked); };
  });
  // Raised after the list is filled, as listeners ask HaveBox and IsOpened at once.
  OnInitUIComplete.Raise();
}

void UICustomLuckyBoxController::OnBoxClicked(UILuckyBoxExt& ui) {
  if (opening || !luckyBoxes || !IsClosed(&ui)) return;
  // Has to stay ahead of SetBoxOpened: listeners tell a first pick from a second by whether a box
  // is open already, and raised later the first would pass for the second.
  OnOpenBox.Raise();
  std::shared_ptr<orvix::LuckyBoxConfig> config = luckyBoxes->OpenRandomBox();
  if (!config) return;
  luckyBoxes->SetBoxOpened(ui.LuckyBox(), config);
  // A box that did not open is neither recorded nor paid out.
  if (!ui.LuckyBox()->Opened()) return;
  // The box looks its id up in this list to decide on its glow, so the id must be there before the
  // box shows open.
  RecordGranted(ui.LuckyBox()->Id());
  engine::Handle<UILuckyBoxExt> tapped(ui);
  ui.ClickEffect([tapped] {
    if (tapped) tapped.Get()->UpdateBoxOpened();
  });
  // Granted at once, without waiting for the effect to end.
  if (config->reward) orvix::RewardConsumer::ConsumeReward(*config->reward, 1);
}

void UICustomLuckyBoxController::RecordGranted(int configId) {
  UserSaveData* record = UserSaveData::Ins();
  if (!record) return;
  if (!record->luckyBoxRewardedLs) record->luckyBoxRewardedLs.emplace();
  record->luckyBoxRewardedLs->push_back(configId);
  record->Save();
}

void UICustomLuckyBoxController::OpenAllBox(std::function<void()> callBack) {
  // The call back is moved into the routine's own parameter, so it outlives this call and the
  // waits in between.
  reveal_ = RevealAll(std::move(callBack));
}

engine::Routine UICustomLuckyBoxController::RevealAll(std::function<void()> callBack) {
  opening = true;
  for (UILuckyBoxExt* found : Boxes()) {
    engine::Handle<UILuckyBoxExt> ui(found);
    if (!IsClosed(found)) continue;
    co_await engine::RealSeconds(kRevealInterval);
    // Checked again after the wait, during which the box may have gone or been opened.
    if (!ui || !luckyBoxes || !IsClosed(ui.Get())) continue;
    luckyBoxes->SetBoxOpened(ui->LuckyBox(), luckyBoxes->OpenRandomBox());
    ui->ClickEffect([ui] {
      if (ui) ui.Get()->UpdateBoxOpened();
    });
  }
  // Runs even when no box was closed. With eight closed boxes the call back comes after about 8 x
  // 0.1 + 2 = 2.8 seconds.
  co_await engine::RealSeconds(kRevealHoldSeconds);
  // Cleared before the call back, so that code run from there finds the grid free again.
  opening = false;
  if (callBack) callBack();
}

bool UICustomLuckyBoxController::HaveBox() const {
  return std::ranges::any_of(Boxes(), [](const UILuckyBoxExt* ui) { return IsClosed(ui); });
}

bool UICustomLuckyBoxController::IsOpened() const {
  return std::ranges::any_of(Boxes(),
                             [](const UILuckyBoxExt* ui) { return ui->LuckyBox() && ui->LuckyBox()->Opened(); });
}

void UICustomLuckyBoxController::SetLuckyBoxButton(bool active) {
  for (UILuckyBoxExt* ui : Boxes()) {
    if (IsClosed(ui) && ui->openButton) ui->openButton->interactable = active;
  }
}

std::shared_ptr<orvix::RewardDetail> UICustomLuckyBoxController::GetBigReward() {
  if (!luckyBoxesDetail) return nullptr;
  auto big =
      std::ranges::find_if(luckyBoxesDetail->boxes, [](const auto& config) { return config && config->isBigReward; });
  return big == luckyBoxesDetail->boxes.end() ? nullptr : (*big)->reward;
}

std::vector<UILuckyBoxExt*> UICustomLuckyBoxController::Boxes() const {
  std::vector<UILuckyBoxExt*> boxes;
  for (const engine::Handle<UILuckyBoxExt>& ui : listContainer.UIList()) {
    // Cells that are gone or hold no box are dropped here, so callers can use the pointers without
    // a null check.
    if (ui && ui->LuckyBox()) boxes.push_back(ui.Get());
  }
  return boxes;
}

}  // namespace game

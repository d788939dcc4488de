/*
 * Leads the player through the lucky boxes by reacting to two events of the grid: one when its
 * boxes are laid out, one when a box is tapped. The first pick brings up the choice between a
 * video and no more; the video unlocks the grid for another pick, and no more or that second pick
 * leads to RevealThenClose. There the grid opens the rest, the back button returns and the popup
 * hides itself. Delayed steps hold a handle to the popup and check it first, since it may be gone
 * when they run.
 */
#include "game/meta/lucky/lucky_box_popup.h"

#include <glm/glm.hpp>

#include <memory>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tweens.h"
#include "framework/player/gatcha/user_gatcha.h"
#include "game/screens/home/ui_lucky_box_button.h"
#include "game/ui/helpers/kept_popup.h"

namespace game {
namespace {

constexpr float kGroupSeconds = 0.5f;
constexpr float kSecondPickDelay = 1;
constexpr float kNoMoreDelay = 1;

void SetShown(engine::SceneObject* object, bool shown) {
  if (!object) return;
  // An earlier ScaleAnimation may have left the object at scale 0, where it would stay invisible
  // even when active.
  object->SetLocalScale(glm::vec3(1));
  object->SetActive(shown);
}

}  // namespace

void LuckyBoxPopup::Reflect(engine::TypeInfo<LuckyBoxPopup>& type) {
  type.Base<orvix::BasePopup>()
      .Field("backButton", &LuckyBoxPopup::backButton)
      .Field("noMoreButton", &LuckyBoxPopup::noMoreButton)
      .Field("uiRewardAdsButton", &LuckyBoxPopup::uiRewardAdsButton)
      .Field("txtInfo", &LuckyBoxPopup::txtInfo)
      .Field("timeNode", &LuckyBoxPopup::timeNode)
      .Field("completeGroup", &LuckyBoxPopup::completeGroup)
      .Field("customLuckyBoxController", &LuckyBoxPopup::customLuckyBoxController)
      .Field("uiRewardDetail", &LuckyBoxPopup::uiRewardDetail)
      .Method("OnNoMoreClick", &LuckyBoxPopup::OnNoMoreClick)
      .Method("OnAdsRewarded", &LuckyBoxPopup::OnAdsRewarded);
}

LuckyBoxPopup* LuckyBoxPopup::Show() {
  return KeptPopup<LuckyBoxPopup>::Show(kPopupName, orvix::PopupShowMethod::NO_QUEUE);
}

LuckyBoxPopup* LuckyBoxPopup::Ins() { return KeptPopup<LuckyBoxPopup>::Ins(); }

void LuckyBoxPopup::ScaleAnimation(engine::SceneObject* object, bool active, float duration, float delay,
                                   std::function<void()> callBack) {
  if (!object) {
    // A missing object still calls back, so the steps that wait for the animation are not lost.
    if (callBack) callBack();
    return;
  }
  engine::Handle<engine::SceneObject> handle(*object);
  object->SetLocalScale(glm::vec3(active ? 0.f : 1.f));
  if (active) object->SetActive(true);
  engine::tween::Scale(handle, active ? 1.f : 0.f, duration)
      .SetDelay(delay)
      .InRealTime()
      .OnComplete([handle, active, callBack = std::move(callBack)] {
        // Switched off after the shrink, not before, or the animation would not be seen.
        if (!active && handle) handle->SetActive(false);
        if (callBack) callBack();
      });
}

void LuckyBoxPopup::OnCreate() {
  orvix::BasePopup::OnCreate();
  // The button listeners are added once at creation, while those of the grid are added on
  // enabling.
  if (backButton) backButton->onClick.Add([this] { Hide(); }, this);
  if (noMoreButton) noMoreButton->onClick.Add([this] { OnNoMoreClick(); }, this);
  if (uiRewardAdsButton) uiRewardAdsButton->onAdsRewarded.Add([this] { OnAdsRewarded(); }, this);
}

void LuckyBoxPopup::OnEnable() {
  if (customLuckyBoxController) {
    customLuckyBoxController->OnOpenBox.Add([this] { OnOpenBox(); }, this);
    // Heard once: the handler takes itself off before it sets up the screen, so a new set of boxes
    // later on does not reset a choice in progress.
    customLuckyBoxController->OnInitUIComplete.Add(
        [this] {
          if (customLuckyBoxController) customLuckyBoxController->OnInitUIComplete.RemoveOwner(this);
          OnInitUIComplete();
        },
        this);
  }
  SetShown(completeGroup.Get(), false);
  SetShown(Object(noMoreButton.Get()), false);
  SetShown(Object(uiRewardAdsButton.Get()), false);
  SetShown(txtInfo.Get(), true);
}

void LuckyBoxPopup::OnDisable() {
  if (customLuckyBoxController) customLuckyBoxController->OnOpenBox.RemoveOwner(this);
}

void LuckyBoxPopup::OnWillHide() {
  if (std::shared_ptr<orvix::UserGatcha> gatcha = orvix::UserGatcha::Ins()) {
    gatcha->Notify({UILuckyBoxButton::kUpdateDailyClaimStatus});
  }
}

void LuckyBoxPopup::OnInitUIComplete() {
  UICustomLuckyBoxController* grid = customLuckyBoxController.Get();
  if (!grid) return;
  // True with at least one box open and one closed, as when the popup is shown again after the
  // first pick. With all closed the pick is still to come, and with all open nothing is left to
  // choose.
  const bool freePickUsed = grid->IsOpened() && grid->HaveBox();
  if (freePickUsed) {
    grid->SetLuckyBoxButton(false);
    SetShown(completeGroup.Get(), true);
    SetShown(Object(noMoreButton.Get()), true);
    SetShown(Object(uiRewardAdsButton.Get()), true);
    // Without the back button the player has to settle the choice first.
    SetShown(Object(backButton.Get()), false);
  }
  std::shared_ptr<orvix::RewardDetail> big = grid->GetBigReward();
  if (uiRewardDetail && big) uiRewardDetail->SetData(big);
  ShowTimeNode();
  // The hint asks for a pick: with the free pick used the choice stands in its place, not beside it.
  SetShown(txtInfo.Get(), grid->HaveBox() && !freePickUsed);
}

void LuckyBoxPopup::OnOpenBox() {
  UICustomLuckyBoxController* grid = customLuckyBoxController.Get();
  if (!grid) return;
  // The tapped box still counts as closed here, so its button is locked along with the others and
  // a quick second tap does nothing.
  grid->SetLuckyBoxButton(false);
  // The grid raises this event before it opens the tapped box, so the test looks at earlier picks:
  // false on the first, which offers the choice, and true on the second, which leads to the
  // reveal.
  if (grid->IsOpened()) {
    engine::Handle<LuckyBoxPopup> self(*this);
    // The tapped box is marked open right after this event, so a second later the reveal passes
    // over it.
    engine::tween::DelayedCall(kSecondPickDelay,
                               [self] {
                                 if (self) self.Get()->RevealThenClose();
                               })
        .SetTarget(Owner())
        .InRealTime();
  } else {
    SetShown(Object(backButton.Get()), false);
    ScaleAnimation(completeGroup.Get(), true, kGroupSeconds, 0);
    ScaleAnimation(Object(uiRewardAdsButton.Get()), true, kGroupSeconds, 0);
    ScaleAnimation(Object(noMoreButton.Get()), true, kGroupSeconds, kNoMoreDelay);
    SetShown(txtInfo.Get(), false);
  }
  ShowTimeNode();
}

void LuckyBoxPopup::OnNoMoreClick() {
  // A second tap during the shrink would start another reveal.
  if (noMoreButton) noMoreButton->interactable = false;
  engine::Handle<LuckyBoxPopup> self(*this);
  ScaleAnimation(completeGroup.Get(), false, kGroupSeconds, 0, [self] {
    if (self) self.Get()->RevealThenClose();
  });
}

void LuckyBoxPopup::OnAdsRewarded() {
  engine::Handle<LuckyBoxPopup> self(*this);
  ScaleAnimation(completeGroup.Get(), false, kGroupSeconds, 0, [self] {
    if (!self) return;
    LuckyBoxPopup* popup = self.Get();
    // Unlocked once the choice has shrunk away, and just for boxes still closed.
    if (popup->customLuckyBoxController) popup->customLuckyBoxController->SetLuckyBoxButton(true);
    ScaleAnimation(popup->txtInfo.Get(), true, kGroupSeconds, 0);
  });
}

void LuckyBoxPopup::RevealThenClose() {
  UICustomLuckyBoxController* grid = customLuckyBoxController.Get();
  if (!grid) return;
  // After no more or a video the group is already inactive and is not shrunk again.
  if (completeGroup && completeGroup->ActiveSelf()) ScaleAnimation(completeGroup.Get(), false, kGroupSeconds, 0);
  engine::Handle<LuckyBoxPopup> self(*this);
  grid->OpenAllBox([self] {
    if (!self) return;
    // Hide waits for the back button to reach full size, half a second after the grid's own call
    // back.
    ScaleAnimation(self.Get()->Object(self.Get()->backButton.Get()), true, kGroupSeconds, 0, [self] {
      if (self) self.Get()->Hide();
    });
  });
}

void LuckyBoxPopup::ShowTimeNode() {
  // The clock also shows for a grid without boxes, since none of them is closed.
  if (timeNode && customLuckyBoxController) timeNode->SetActive(!customLuckyBoxController->HaveBox());
}

engine::SceneObject* LuckyBoxPopup::Object(const engine::Component* component) const {
  // Null passes through, as SetShown and ScaleAnimation both accept it.
  return component ? &component->Owner() : nullptr;
}

}  // namespace game

/*
 * Sizes a popup's content for the layout with or without ads and ties the ad slot and touches to
 * the popup's phases. Creation blocks touches, picks the size, hides the slot and wires the close
 * buttons. The end of the opening schedules the slot and lets touches through; the start of
 * closing undoes both. A subclass that overrides one of these phase methods has to call it, or
 * slot and touches stop following the popup.
 */
#include "game/screens/popups/base_popup_ext.h"

#include "engine/canvas/canvas_group.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/value_tweens.h"
#include "game/state/user_property.h"

namespace game {

void BasePopupExt::Reflect(engine::TypeInfo<BasePopupExt>& type) {
  type.Base<orvix::BasePopup>()
      .Field("listCloseButton", &BasePopupExt::listCloseButton)
      .Field("adsNode", &BasePopupExt::adsNode)
      .Field("delayWhenShowAds", &BasePopupExt::delayWhenShowAds)
      .Field("containerRectt", &BasePopupExt::containerRectt)
      .Field("noAdsSize", &BasePopupExt::noAdsSize)
      .Field("adsSize", &BasePopupExt::adsSize)
      .Method("OnCloseButtonTap", &BasePopupExt::OnCloseButtonTap);
}

bool BasePopupExt::AdsAvailable() { return UserProperty::Vip() == orvix::StatValue(0); }

void BasePopupExt::OnCreate() {
  orvix::BasePopup::OnCreate();
  // Taps reach the content only once it has finished opening.
  SetContainerBlocksRaycasts(false);
  CheckInitAds();
  SetCloseButtonDatas();
}

void BasePopupExt::CheckInitAds() {
  if (containerRectt) containerRectt->SetSizeDelta(AdsAvailable() ? adsSize : noAdsSize);
  if (adsNode) adsNode->SetActive(false);
}

void BasePopupExt::SetCloseButtonDatas() {
  for (const engine::Handle<engine::Button>& button : listCloseButton) {
    // The lambda calls a virtual method, so a subclass that overrides OnCloseButtonTap changes
    // what the listed buttons do without wiring them again.
    if (button) button->onClick.Add([this] { OnCloseButtonTap(); }, this);
  }
}

void BasePopupExt::OnCloseButtonTap() { Hide(); }

void BasePopupExt::OnShowDone() {
  orvix::BasePopup::OnShowDone();
  CheckShowAds(true);
  SetContainerBlocksRaycasts(true);
}

void BasePopupExt::OnWillHide() {
  orvix::BasePopup::OnWillHide();
  CheckShowAds(false);
  SetContainerBlocksRaycasts(false);
}

void BasePopupExt::CheckShowAds(bool show) {
  if (!adsNode) return;
  // A show still waiting when the popup starts to close must not put the slot back over a closing popup.
  adsSlotCall_.Kill();
  engine::Handle<engine::SceneObject> slot = adsNode;
  adsSlotCall_ = engine::tween::DelayedCall(show ? delayWhenShowAds : 0.f,
                                            [slot, show] {
                                              // AdsAvailable is asked when the call fires, so a
                                              // player who stops seeing ads during the delay gets
                                              // no slot. The handle is checked because the object
                                              // may be gone by then.
                                              if (slot) slot->SetActive(show && AdsAvailable());
                                            })
                     .InRealTime()
                     .SetTarget(*this);
}

void BasePopupExt::SetContainerBlocksRaycasts(bool blocks) {
  engine::SceneObject& container = PopupHandle().Panel();
  if (&container == &Owner()) return;  // the popup's own group already follows its phases
  engine::CanvasGroup* group = container.GetComponent<engine::CanvasGroup>();
  if (!group) group = &container.AddComponent<engine::CanvasGroup>();
  group->blocksRaycasts = blocks;
}

}  // namespace game

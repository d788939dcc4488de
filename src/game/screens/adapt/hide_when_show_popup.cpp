/*
 * Matches a node's active state to whether a popup is visible, checked anew on each call.
 * HideWhenShowPopup calls it every frame, so a change made to the node elsewhere is overruled at
 * the next Update.
 */
#include "game/screens/adapt/hide_when_show_popup.h"

#include "engine/surfaces/popups.h"

namespace game {

void ShowWhileNoPopup(const engine::Handle<engine::SceneObject>& node) {
  engine::SceneObject* object = node.Get();
  if (!object) return;
  bool popupShown = engine::Popups::IsAnyVisible();
  if (popupShown && object->ActiveSelf()) {
    object->SetActive(false);
  } else if (!popupShown && !object->ActiveSelf()) {
    object->SetActive(true);
  }
}

void HideWhenShowPopup::Reflect(engine::TypeInfo<HideWhenShowPopup>& type) {
  type.Base<engine::Component>().Field("gameNode", &HideWhenShowPopup::gameNode);
}

void HideWhenShowPopup::Update() { ShowWhileNoPopup(gameNode); }

}  // namespace game

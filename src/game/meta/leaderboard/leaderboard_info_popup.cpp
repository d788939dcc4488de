/*
 * Shows the help popup outside the popup queue and locks its close button on each show, until
 * Update finds the text active in the scene.
 */
#include "game/meta/leaderboard/leaderboard_info_popup.h"

#include "engine/scene/scene_object.h"

namespace game {

void LeaderboardInfoPopup::Reflect(engine::TypeInfo<LeaderboardInfoPopup>& type) {
  type.Base<BasePopupExt>().Field("button", &LeaderboardInfoPopup::button).Field("text", &LeaderboardInfoPopup::text);
}

LeaderboardInfoPopup* LeaderboardInfoPopup::Show() {
  return orvix::BasePopup::Show<LeaderboardInfoPopup>(kPopupName, orvix::PopupShowMethod::NO_QUEUE);
}

void LeaderboardInfoPopup::Start() {
  BasePopupExt::Start();
  if (button) button->onClick.Add([this] { Hide(); }, this);
}

void LeaderboardInfoPopup::OnShow() {
  if (button) button->interactable = false;
}

void LeaderboardInfoPopup::Update() {
  // Needs both handles: with no text set, the button stays locked once the popup has been shown.
  if (button && !button->interactable && text && text->ActiveInHierarchy()) button->interactable = true;
}

}  // namespace game

/*
 * Fills the grid from the game config and keeps the mark and the large picture on the chosen
 * avatar. Each enabling starts from the stored avatar id and rebuilds the elements; a tap then
 * changes only the handler's currentAvatarIndex, which the elements compare with their own ids.
 * The stored id is not written here: ProfilePopup reads currentAvatarIndex when the player
 * confirms. Changes are announced through ProfilePopup's event.
 */
#include "game/meta/profile/avatar_handler.h"

#include "engine/core/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "game/level/config/game_config.h"
#include "game/meta/profile/profile_popup.h"
#include "game/state/user_property.h"

namespace game {

void AvatarHandler::Reflect(engine::TypeInfo<AvatarHandler>& type) {
  type.Base<engine::Component>()
      .Field("avatarElements", &AvatarHandler::avatarElements)
      .Field("avatarElementTemplate", &AvatarHandler::avatarElementTemplate)
      .Field("currentAvatarIndex", &AvatarHandler::currentAvatarIndex)
      .Field("currentAvatarImg", &AvatarHandler::currentAvatarImg);
}

void AvatarHandler::OnEnable() {
  // Holds an avatar id, not a position in the grid. It is set before the elements are made because
  // SetData already compares against it.
  currentAvatarIndex = UserProperty::playerAvatarId().AsInt();
  ClearElements();
  const GameConfig* config = GameConfig::Ins();
  if (!config) return;
  for (const std::shared_ptr<AvatarConfig>& set : config->avatarConfigs) {
    if (!set) continue;
    for (const std::shared_ptr<AvatarElement>& element : set->elements) {
      if (!element) continue;
      engine::SceneObject& made = engine::scene::Instantiate(avatarElementTemplate.name, &Owner());
      made.SetLocalPosition({0, 0, 0});
      made.SetLocalScale({1, 1, 1});
      UIAvatarElement* widget = made.GetComponent<UIAvatarElement>();
      if (!widget) {
        engine::LogError("The avatar template {} holds no avatar element", avatarElementTemplate.name);
        return;
      }
      widget->SetData(*element, this);
      avatarElements.emplace_back(widget);
    }
  }
}

void AvatarHandler::ClearElements() {
  // A second enabling builds the grid afresh instead of adding a second copy.
  for (const engine::Handle<UIAvatarElement>& element : avatarElements) {
    if (element) element->Owner().Destroy();
  }
  avatarElements.clear();
}

void AvatarHandler::UpdateStatuses() {
  for (const engine::Handle<UIAvatarElement>& element : avatarElements) {
    if (element) element->UpdateStatus();
  }
}

void UIAvatarElement::Reflect(engine::TypeInfo<UIAvatarElement>& type) {
  type.Base<engine::Component>()
      .Field("parent", &UIAvatarElement::parent)
      .Field("avatar", &UIAvatarElement::avatar)
      .Field("statusIcon", &UIAvatarElement::statusIcon)
      .Method("SetPlayerAvatar", &UIAvatarElement::SetPlayerAvatar);
}

// The picture and the id go in before UpdateStatus, which compares the id and may copy the picture
// to the large image.
void UIAvatarElement::SetData(const AvatarElement& element, AvatarHandler* handler) {
  parent = handler;
  if (avatar) avatar->SetSprite(element.avatarSprite.name);
  avatarId = element.id;
  UpdateStatus();
}

// Turns this element's mark on or off. The large image is set only as the mark turns on, so
// updating an element that is already marked leaves the picture alone, though the event is still
// raised.
void UIAvatarElement::UpdateStatus() {
  if (!statusIcon) return;
  engine::SceneObject& mark = statusIcon->Owner();
  if (parent && avatarId == parent->currentAvatarIndex) {
    ProfilePopup::onProfileChanged().Raise();
    if (!mark.ActiveSelf()) {
      mark.SetActive(true);
      if (parent->currentAvatarImg && avatar) parent->currentAvatarImg->SetSprite(avatar->Sprite());
    }
  } else if (mark.ActiveSelf()) {
    mark.SetActive(false);
  }
}

void UIAvatarElement::SetPlayerAvatar() {
  if (!parent) return;
  // The index changes first, so that the pass over the elements takes the mark off the old choice
  // and puts it on this one.
  parent->currentAvatarIndex = avatarId;
  ProfilePopup::onProfileChanged().Raise();
  parent->UpdateStatuses();
}

}  // namespace game

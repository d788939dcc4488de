#pragma once

#include <vector>

#include "engine/canvas/image.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/template_name.h"
#include "game/level/config/meta_records.h"

namespace game {

class UIAvatarElement;

// The profile popup's avatar grid: one element per avatar of every set, the chosen one marked and shown large. The
// choice is saved only by the popup's confirmation.
class AvatarHandler : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<AvatarHandler>& type);

  void OnEnable() override;
  void UpdateStatuses();

  std::vector<engine::Handle<UIAvatarElement>> avatarElements;
  engine::TemplateName avatarElementTemplate;
  int currentAvatarIndex = 0;
  engine::Handle<engine::Image> currentAvatarImg;

 private:
  void ClearElements();
};

// One avatar of the grid; its button (wired in the template) chooses it.
class UIAvatarElement : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIAvatarElement>& type);

  void SetData(const AvatarElement& element, AvatarHandler* handler);
  void SetPlayerAvatar();
  void UpdateStatus();
  int AvatarId() const { return avatarId; }

  engine::Handle<AvatarHandler> parent;
  engine::Handle<engine::Image> avatar;
  engine::Handle<engine::Image> statusIcon;

 private:
  int avatarId = 0;
};

}  // namespace game

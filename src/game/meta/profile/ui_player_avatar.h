#pragma once

#include "engine/canvas/image.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace orvix {
class BaseUserData;
}

namespace game {

// The player's own avatar in an image, kept up to date while it is shown.
class UIPlayerAvatar : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIPlayerAvatar>& type);

  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<engine::Image> avatar;

 private:
  void OnAvatarChanged(orvix::BaseUserData& data);
};

}  // namespace game

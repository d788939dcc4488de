#pragma once

#include "game/ads/change_size_for_vip.h"

namespace game {

// The main view's banner room, with a backdrop behind the banner while ads show.
class ChangeMainViewForVip : public ChangeSizeForVip {
 public:
  static void Reflect(engine::TypeInfo<ChangeMainViewForVip>& type);

  void CheckVip(orvix::BaseUserData& data) override;

  engine::Handle<engine::SceneObject> gray;
};

}  // namespace game

#pragma once

#include <string>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// Opens a popup with an ad slot, such as the free coins, at once; the scene wires a button to Show.
class UIShowAdsPopup : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIShowAdsPopup>& type);

  void Show();

  std::string popupName;
};

}  // namespace game

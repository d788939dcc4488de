#pragma once

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

// Opens today's special offer; shown only while the offer is on sale, and gone as soon as a purchase takes it off.
class UISpecialOfferButton : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UISpecialOfferButton>& type);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnClick();
  void CheckSpecialOffer();
  static bool OnSale();

  engine::Handle<engine::Button> button;
};

}  // namespace game

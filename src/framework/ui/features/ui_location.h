#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/ids/typed_ids.h"

namespace orvix {

// A place on screen: its showing tells the game-action hub that the player entered the location, so that offers
// waiting there can trigger.
class UILocation : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UILocation>& type);

  void OnEnable() override;
  void OnDisable() override;

  LocationId location;
};

}  // namespace orvix

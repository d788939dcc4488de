#pragma once

#include "engine/canvas/button.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/ids/typed_ids.h"

namespace orvix {

// Starts a navigation when its button is clicked.
class UINavigationTrigger : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UINavigationTrigger>& type);

  // Plays the navigation of navigationId; nothing for an id of 0 or less.
  void OnClick();

  void OnCreate() override;
  void OnDestroy() override;

  NavigationId navigationId;
  engine::Handle<engine::Button> navigationButton;
};

}  // namespace orvix

#pragma once

#include <vector>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/ui/controls/switchers/ui_switcher.h"

namespace orvix {

// Keeps at most one of the switchers on its object and below it on, like radio buttons: a member cannot be
// switched off by a click, only by another member being switched on.
class UISwitcherGroup : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UISwitcherGroup>& type);

  // A member's change, after it happened.
  void OnSwitched(UISwitcher* switcher);

  void Start() override;

  std::vector<engine::Handle<UISwitcher>> switchers;
  engine::Handle<UISwitcher> switcherOn;
};

}  // namespace orvix

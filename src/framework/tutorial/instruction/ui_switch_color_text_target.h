#pragma once

#include "engine/canvas/text.h"
#include "engine/core/color.h"
#include "engine/core/reflection.h"
#include "framework/ui/controls/switchers/ui_switch_target.h"

namespace orvix {

// Colours a text by a switcher's state: `on` while on, `off` while off.
class UISwitchColorTextTarget : public UISwitchTarget {
 public:
  static void Reflect(engine::TypeInfo<UISwitchColorTextTarget>& type);

  void SetOn(bool value) override;

  // The text on this object when none was set.
  engine::Text* Target();

  engine::Handle<engine::Text> _target;
  engine::Color on{1, 1, 1, 1};
  engine::Color off{0.5f, 0.5f, 0.5f, 1};
};

}  // namespace orvix

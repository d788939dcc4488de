#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace orvix {

// Shows a switcher's on/off state in one way (a colour, a sprite, a text). The base only keeps the state.
class UISwitchTarget : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UISwitchTarget>& type);

  virtual bool On() const { return _on; }
  virtual void SetOn(bool on) { _on = on; }

  bool _on = false;
};

}  // namespace orvix

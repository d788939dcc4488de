#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace engine {

// Turns a named UI event into calls wired in the scene. It hears the event only while enabled, so a hidden screen
// does not react.
class UIEventListener : public Component {
 public:
  static void Reflect(TypeInfo<UIEventListener>& type);

  std::string eventName;
  WiredEvent<> onEvent;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine

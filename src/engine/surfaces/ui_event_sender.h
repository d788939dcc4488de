#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

// Lets a wired event of the scene (a button's click, an animation's end) send a named UI event.
class UIEventSender : public Component {
 public:
  static void Reflect(TypeInfo<UIEventSender>& type);

  std::string eventName;

  // Sends eventName; nothing when it is empty.
  void Send();
  void SendEvent(std::string name);
};

}  // namespace engine

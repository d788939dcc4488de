#pragma once

#include <string>

#include "engine/scene/component.h"

namespace orvix {

// Sends a named UI game event when a button or an animation calls it.
class GameEventTrigger : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<GameEventTrigger>& type);

  // Nothing is sent for an empty name.
  void Trigger();
  void Trigger(const std::string& gameEvent);

  std::string gameEvent;

 private:
  void DoTrigger(const std::string& name);
};

}  // namespace orvix

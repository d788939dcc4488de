#include "framework/foundation/components/game_event_trigger.h"

#include "engine/surfaces/ui_events.h"

namespace orvix {

void GameEventTrigger::Reflect(engine::TypeInfo<GameEventTrigger>& type) {
  // A call wired with a text argument reaches the one-argument form.
  type.Field("gameEvent", &GameEventTrigger::gameEvent)
      .Method("Trigger", static_cast<void (GameEventTrigger::*)()>(&GameEventTrigger::Trigger))
      .Method("Trigger", static_cast<void (GameEventTrigger::*)(const std::string&)>(&GameEventTrigger::Trigger));
}

void GameEventTrigger::Trigger() { DoTrigger(gameEvent); }

void GameEventTrigger::Trigger(const std::string& name) { DoTrigger(name); }

void GameEventTrigger::DoTrigger(const std::string& name) {
  if (name.empty()) return;
  engine::UIEvents::Send(name);
}

}  // namespace orvix

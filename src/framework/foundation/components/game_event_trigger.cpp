#include "framework/foundation/components/game_event_trigger.h"

#include "engine/surfaces/ui_events.h"

namespace orvix {

void GameEventTrigger::Reflect(engine::TypeInfo<GameEventTrigger>& type) {
  // Scenes and animations find a method by its name alone, so the form with a name of its own is callable as
  // "TriggerEvent"; "Trigger" is the form that sends the field's event.
  type.Field("gameEvent", &GameEventTrigger::gameEvent)
      .Method("Trigger", static_cast<void (GameEventTrigger::*)()>(&GameEventTrigger::Trigger))
      .Method("TriggerEvent", static_cast<void (GameEventTrigger::*)(const std::string&)>(&GameEventTrigger::Trigger));
}

void GameEventTrigger::Trigger() { DoTrigger(gameEvent); }

void GameEventTrigger::Trigger(const std::string& name) { DoTrigger(name); }

void GameEventTrigger::DoTrigger(const std::string& name) {
  if (name.empty()) return;
  engine::UIEvents::Send(name);
}

}  // namespace orvix

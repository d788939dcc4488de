/*
 * Hooks a component onto the Button beside it, so that a click sends the listed UI events in order
 * and then raises one static event shared by the whole app.
 */
#include "engine/surfaces/button_category.h"

#include "engine/canvas/button.h"
#include "engine/scene/scene_object.h"
#include "engine/surfaces/ui_events.h"

namespace engine {

void ButtonCategory::Reflect(TypeInfo<ButtonCategory>& type) {
  type.Base<Component>()
      .Field("category", &ButtonCategory::category)
      .Field("events", &ButtonCategory::events)
      .Method("Click", &ButtonCategory::Click);
}

Event<const ButtonClick&>& ButtonCategory::AnyClick() {
  static Event<const ButtonClick&> clicks;
  return clicks;
}

void ButtonCategory::OnCreate() {
  if (auto* button = GetComponent<Button>()) button->onClick.Add([this] { Click(); }, this);
}

void ButtonCategory::Click() {
  Handle<ButtonCategory> self(this);
  ButtonClick click{self, category, Owner().Name()};
  // Loops over a copy, so a handler that edits events cannot disturb the loop.
  for (const std::string& name : std::vector<std::string>(events)) UIEvents::Send(name);
  AnyClick().Raise(click);
}

}  // namespace engine

/*
 * Keeps one event per name, created by the first Listen, and one that hears every name. Send
 * raises the named event first and the general one after it.
 */
#include "engine/surfaces/ui_events.h"

#include <map>
#include <memory>

namespace engine {
namespace {

struct Bus {
  std::map<std::string, std::unique_ptr<Event<>>, std::less<>> byName;
  Event<const std::string&> all;
};

Bus& TheBus() {
  static Bus bus;
  return bus;
}

}  // namespace

void UIEvents::Send(std::string_view name) {
  Bus& bus = TheBus();
  // The name is copied before any listener runs, so the general listeners get a valid string even
  // if a named listener destroys the text behind the view.
  std::string text(name);
  if (auto found = bus.byName.find(name); found != bus.byName.end()) found->second->Raise();
  bus.all.Raise(text);
}

void UIEvents::Listen(std::string_view name, std::function<void()> listener, ListenerOwner owner) {
  auto& slot = TheBus().byName[std::string(name)];
  if (!slot) slot = std::make_unique<Event<>>();
  slot->Add(std::move(listener), std::move(owner));
}

void UIEvents::ListenAll(std::function<void(const std::string&)> listener, ListenerOwner owner) {
  TheBus().all.Add(std::move(listener), std::move(owner));
}

void UIEvents::Remove(const void* ownerKey) {
  Bus& bus = TheBus();
  // An event left without listeners keeps its place in the map, ready for the next Listen.
  for (auto& [name, event] : bus.byName) event->RemoveOwner(ownerKey);
  bus.all.RemoveOwner(ownerKey);
}

void UIEvents::Reset() {
  Bus& bus = TheBus();
  bus.byName.clear();
  bus.all.Clear();
}

}  // namespace engine

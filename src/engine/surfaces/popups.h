#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/surfaces/popup.h"

namespace engine {

class PopupRegistry;

// Popups by name: each request makes a fresh instance of the template a PopupRegistry names, under that registry's
// canvas. Queued popups show one at a time, in the order they joined; the head stays in the queue until it has
// hidden. Every change of the queue raises QueueChanged, synchronously.
class Popups {
 public:
  // A new instance, created and enabled but not yet shown; null, with a warning, for a name no registry knows.
  static Popup* Create(std::string_view name);
  // Create, then Show.
  static Popup* Show(std::string_view name, PopupShowMode mode = PopupShowMode::Queued, bool instant = false);
  // The same, giving the popup's component of type T (the popup's own class), or null when it has none.
  template <typename T>
  static T* Show(std::string_view name, PopupShowMode mode = PopupShowMode::Queued, bool instant = false);

  // Reads every registered template now, so that the first show does not wait for the file and a faulty template
  // is reported early; false when any is faulty.
  static bool Preload();

  // Queued popups, the one on screen included.
  static int QueueCount();
  static Event<>& QueueChanged();

  static bool IsAnyVisible();
  // Popups on screen, from show-start to hide-finish, in the order they began showing.
  static std::vector<Popup*> Visible();
  // Hides every popup on screen and drops those still waiting in the queue.
  static void HideAll(bool instant = false);

  static void Reset();

 private:
  friend class Popup;
  friend class PopupRegistry;

  static void AddRegistry(PopupRegistry& registry);
  static void Join(Popup& popup);
  static bool Heads(const Popup& popup);
  static void MarkVisible(Popup& popup);
  // Forgets a popup that has hidden or died, and lets the next one of the queue show.
  static void Leave(Popup& popup);
};

template <typename T>
T* Popups::Show(std::string_view name, PopupShowMode mode, bool instant) {
  Popup* popup = Show(name, mode, instant);
  return popup ? popup->GetComponent<T>() : nullptr;
}

}  // namespace engine

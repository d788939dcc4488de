/*
 * Looks views up by name and keeps one shared handle to the current view. Show only finds a view
 * and asks it to show itself; the handle changes through MakeCurrent, Offer, Forget and Reset.
 */
#include "engine/surfaces/views.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/surfaces/view.h"

namespace engine {
namespace {

Handle<View>& CurrentView() {
  static Handle<View> current;
  return current;
}

}  // namespace

View* Views::Find(std::string_view name) {
  for (View* view : World::Get().FindComponents<View>(true)) {
    // Skips an object that is being destroyed, so that a live one of the same name can be found.
    if (view->Name() == name && !view->Owner().IsDestroying()) return view;
  }
  return nullptr;
}

bool Views::Show(std::string_view name, bool instant) {
  View* view = Find(name);
  if (!view) {
    LogWarning("There is no view named \"{}\"", name);
    return false;
  }
  view->Show(instant);
  return true;
}

View* Views::Current() { return CurrentView().Get(); }

void Views::Reset() { CurrentView().Reset(); }

void Views::MakeCurrent(View& view) { CurrentView() = Handle<View>(&view); }

void Views::Offer(View& view) {
  if (!CurrentView()) MakeCurrent(view);
}

void Views::Forget(View& view) {
  // A view that is not current leaves the handle alone.
  if (CurrentView().Get() == &view) CurrentView().Reset();
}

}  // namespace engine

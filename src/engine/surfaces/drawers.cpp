/*
 * Looks drawers up by a search of the world on each call, with no list of its own that could go
 * stale.
 */
#include "engine/surfaces/drawers.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/surfaces/drawer.h"

namespace engine {

Drawer* Drawers::Find(std::string_view name) {
  for (Drawer* drawer : World::Get().FindComponents<Drawer>(true)) {
    // Skips drawers being destroyed, so a replacement of the same name is found instead.
    if (drawer->Name() == name && !drawer->Owner().IsDestroying()) return drawer;
  }
  return nullptr;
}

Drawer* Drawers::Show(std::string_view name, bool instant) {
  Drawer* drawer = Find(name);
  if (!drawer) {
    LogWarning("There is no drawer named \"{}\"", name);
    return nullptr;
  }
  drawer->Show(instant);
  return drawer;
}

}  // namespace engine

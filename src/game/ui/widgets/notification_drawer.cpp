/*
 * Fills the notification drawer's texts and opens it by name. Both Ins and OnCreate can store the
 * shared handle, whichever comes first, and a drawer already stored is kept. Show writes the texts
 * before opening, so the drawer never opens with the previous message.
 */
#include "game/ui/widgets/notification_drawer.h"

#include "engine/core/process_reset.h"
#include "engine/surfaces/drawer.h"
#include "engine/surfaces/drawers.h"

namespace game {
namespace {

constexpr const char* kDrawerName = "Notification";

engine::Handle<NotificationDrawer>& First() {
  static engine::ProcessState<engine::Handle<NotificationDrawer>> first;
  return first.Get();
}

}  // namespace

void NotificationDrawer::Reflect(engine::TypeInfo<NotificationDrawer>& type) {
  type.Base<orvix::BaseDrawer>()
      .Field("titleText", &NotificationDrawer::titleText)
      .Field("messText", &NotificationDrawer::messText);
}

// A hidden drawer is an inactive object whose create hook has not run yet: the scene's drawer is found by name.
NotificationDrawer* NotificationDrawer::Ins() {
  if (First()) return First().Get();
  engine::Drawer* drawer = engine::Drawers::Find(kDrawerName);
  NotificationDrawer* found = drawer ? drawer->Owner().GetComponent<NotificationDrawer>() : nullptr;
  // Kept so that later calls skip the search by name.
  if (found) First() = engine::Handle<NotificationDrawer>(found);
  return found;
}

void NotificationDrawer::OnCreate() {
  // Ins may have stored a drawer before this hook runs, so a filled slot is left alone.
  if (!First()) First() = engine::Handle<NotificationDrawer>(this);
}

void NotificationDrawer::OnOpen() { BaseDrawer::OnOpen(); }

void NotificationDrawer::Show(const std::string& title, const std::string& message) {
  // Either text may be left unassigned in the scene; the other is still filled.
  if (titleText) titleText->SetText(title);
  if (messText) messText->SetText(message);
  BaseDrawer::Open(kDrawerName);
  UpdateAutoClose();
}

}  // namespace game

#include "game/ui/widgets/notification_drawer.h"

#include "engine/core/process_reset.h"

namespace game {
namespace {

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

NotificationDrawer* NotificationDrawer::Ins() { return First().Get(); }

void NotificationDrawer::OnCreate() {
  if (!First()) First() = engine::Handle<NotificationDrawer>(this);
}

void NotificationDrawer::OnOpen() { BaseDrawer::OnOpen(); }

void NotificationDrawer::Show(const std::string& title, const std::string& message) {
  if (titleText) titleText->SetText(title);
  if (messText) messText->SetText(message);
  BaseDrawer::Open("Notification");
  UpdateAutoClose();
}

}  // namespace game

/*
 * Both methods end in SendEvent, which drops an empty name and otherwise sends it; listeners have
 * run by the time it returns.
 */
#include "engine/surfaces/ui_event_sender.h"

#include "engine/surfaces/ui_events.h"

namespace engine {

void UIEventSender::Reflect(TypeInfo<UIEventSender>& type) {
  type.Base<Component>()
      .Field("eventName", &UIEventSender::eventName)
      .Method("Send", &UIEventSender::Send)
      .Method("SendEvent", &UIEventSender::SendEvent);
}

void UIEventSender::Send() { SendEvent(eventName); }

void UIEventSender::SendEvent(std::string name) {
  if (!name.empty()) UIEvents::Send(name);
}

}  // namespace engine

/*
 * Sends the boot's status and progress over the UI message bus, both as a UIMessage. A status
 * leaves the progress part empty, while a progress message fills both parts, so a listener can
 * tell the two apart.
 */
#include "framework/startup/boot/boot_messages.h"

#include <utility>

#include "engine/surfaces/ui_messages.h"

namespace orvix {

void EventMessage::SendEvent(std::string_view messageName, std::string content) {
  engine::UIMessages::Send(messageName, engine::UIMessage{std::move(content), {}});
}

void EventMessage::SendEvent(std::string content) { SendEvent("", std::move(content)); }

void ProgressMessage::SendEvent(std::string_view messageName, float progress, std::string content) {
  engine::UIMessages::Send(messageName, engine::UIMessage{std::move(content), progress});
}

void ProgressMessage::SendEvent(float progress, std::string content) { SendEvent("", progress, std::move(content)); }

}  // namespace orvix

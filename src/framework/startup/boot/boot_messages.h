#pragma once

#include <string>
#include <string_view>

namespace orvix {

// The boot's status line as a message of the UI message bus.
struct EventMessage {
  std::string content;

  static void SendEvent(std::string_view messageName, std::string content);
  // Without a name: heard only by listeners of the empty name.
  static void SendEvent(std::string content);
};

// The boot's progress, 0 to 1, as a message of the UI message bus.
struct ProgressMessage {
  std::string content;
  float progress = 0;

  static void SendEvent(std::string_view messageName, float progress, std::string content);
  static void SendEvent(float progress, std::string content);
};

}  // namespace orvix

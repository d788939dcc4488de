#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

// What a named message carries: a text, and for progress messages a fraction from 0 to 1.
struct UIMessage {
  std::string content;
  std::optional<float> progress;
};

// Named messages with a payload ("bootStatus", "progressUpdate"), for status texts and progress that several screens
// follow. Delivered synchronously to the listeners of that name; listeners are removed by owner and dropped once
// their owner dies.
class UIMessages {
 public:
  static void Send(std::string_view name, const UIMessage& message);
  static void Send(std::string_view name, std::string content) { Send(name, UIMessage{std::move(content), {}}); }

  static void Listen(std::string_view name, std::function<void(const UIMessage&)> listener, ListenerOwner owner = {});
  static void Remove(const void* ownerKey);

  static void Reset();
};

}  // namespace engine

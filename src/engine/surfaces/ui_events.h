#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

// Named UI events ("GoToMain", "BackToMain"...): screens send them without knowing who switches what. Sending is
// synchronous; a listener added during a send hears the next one. Listeners are removed by owner and dropped once
// their owner dies.
class UIEvents {
 public:
  static void Send(std::string_view name);

  static void Listen(std::string_view name, std::function<void()> listener, ListenerOwner owner = {});
  // Hears every event with its name, for listeners that filter by themselves. They hear it after those of its name.
  static void ListenAll(std::function<void(const std::string&)> listener, ListenerOwner owner = {});
  // Removes the owner's listeners of every name.
  static void Remove(const void* ownerKey);

  static void Reset();
};

}  // namespace engine

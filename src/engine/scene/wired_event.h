#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/field_codec.h"

namespace engine {

class Component;
struct MethodDesc;

// One listener wired in a content file: a method, by name, of a component (or of the object itself) at a path,
// with an optional fixed argument. The method is found when the file loads, so a wrong name is a load error.
struct WiredCall {
  Handle<Object> target;
  const MethodDesc* method = nullptr;
  std::optional<Value> argument;
  std::string description;  // the target's path, for error messages

  // Calls with the fixed argument when there is one, else with the event's own arguments.
  void Invoke(std::span<const std::any> eventArguments) const;
  // The same, logging what the call throws so that the event's other listeners still run.
  void InvokeGuarded(std::span<const std::any> eventArguments) const;
};

// An event whose listeners come both from content files and from code; the two lists are kept apart, so
// assigning or clearing the code listeners leaves the wired ones alone. Wired calls run first.
template <typename... Args>
class WiredEvent : public Event<Args...> {
 public:
  using Event<Args...>::operator=;

  void Raise(Args... args) {
    if (!wired.empty()) {
      std::vector<std::any> arguments{std::any(args)...};
      std::vector<WiredCall> calls = wired;
      for (const WiredCall& call : calls) call.InvokeGuarded(arguments);
    }
    Event<Args...>::Raise(args...);
  }
  void operator()(Args... args) { Raise(args...); }

  std::vector<WiredCall> wired;
};

// Reads [{"target": "Panel/Close", "method": "Hide", "argument": 1, "component": "Popup"}, ...].
void ReadWiredCalls(const Value& value, std::vector<WiredCall>& out, LoadContext& context);
Value WriteWiredCalls(const std::vector<WiredCall>& calls, SaveContext& context);

template <typename... Args>
struct FieldCodec<WiredEvent<Args...>> {
  static void Read(const Value& value, WiredEvent<Args...>& out, LoadContext& context) {
    ReadWiredCalls(value, out.wired, context);
  }
  static Value Write(const WiredEvent<Args...>& in, SaveContext& context) { return WriteWiredCalls(in.wired, context); }
};

}  // namespace engine

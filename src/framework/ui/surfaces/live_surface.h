#pragma once

#include "engine/core/object.h"
#include "engine/core/process_reset.h"

namespace orvix {

// The one live toast or tooltip of the app: set when it starts showing, cleared when that same one has hidden.
template <typename T>
class LiveSurface {
 public:
  static T* Get() { return Slot().Get(); }
  static void Set(T& surface) { Slot() = engine::Handle<T>(surface); }
  static void ClearIf(const T& surface) {
    if (Slot().Get() == &surface) Slot() = engine::Handle<T>();
  }

 private:
  static engine::Handle<T>& Slot() {
    static engine::ProcessState<engine::Handle<T>> live;
    return live.Get();
  }
};

}  // namespace orvix

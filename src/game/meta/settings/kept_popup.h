#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/core/process_reset.h"
#include "framework/ui/popups/base_popup.h"

namespace game {

// The one open popup of a class that is shown at most once: showing again while it is open gives the open one,
// and dismissing hides it and forgets it at once, so that the next show makes a fresh one.
template <typename T>
class KeptPopup {
 public:
  static T* Show(std::string_view name, orvix::PopupShowMethod method) {
    engine::Handle<T>& kept = Kept();
    if (!kept) kept = orvix::BasePopup::Show<T>(name, method);
    return kept.Get();
  }
  static void Dismiss() {
    engine::Handle<T>& kept = Kept();
    if (kept) kept->Hide();
    kept = nullptr;
  }
  static T* Ins() { return Kept().Get(); }

 private:
  static engine::Handle<T>& Kept() {
    static engine::ProcessState<engine::Handle<T>> kept;
    return kept.Get();
  }
};

}  // namespace game

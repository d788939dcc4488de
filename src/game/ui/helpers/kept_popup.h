#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/core/process_reset.h"
#include "framework/ui/popups/base_popup.h"

namespace game {

// The one open popup of a class that is shown at most once: showing again while it is open gives the open one,
// and dismissing hides it and forgets it at once, so that the next show makes a fresh one. A popup that closes by
// itself is forgotten as its hide begins: the closing one takes no taps and dies, so it no longer counts as open.
template <typename T>
class KeptPopup {
 public:
  static T* Show(std::string_view name, orvix::PopupShowMethod method) {
    engine::Handle<T>& kept = Kept();
    if (kept) return kept.Get();
    T* popup = orvix::BasePopup::Show<T>(name, method);
    kept = popup;
    if (popup) popup->PopupHandle().onHideStart.Add([popup] { Forget(popup); }, popup);
    return popup;
  }
  static void Dismiss() {
    engine::Handle<T>& kept = Kept();
    if (kept) kept->Hide();
    kept = nullptr;
  }
  static T* Ins() { return Kept().Get(); }

 private:
  static void Forget(T* popup) {
    engine::Handle<T>& kept = Kept();
    if (kept.Get() == popup) kept = nullptr;
  }
  static engine::Handle<T>& Kept() {
    static engine::ProcessState<engine::Handle<T>> kept;
    return kept.Get();
  }
};

}  // namespace game

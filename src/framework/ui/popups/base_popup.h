#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/surfaces/popup.h"
#include "framework/ui/popups/popup_show_method.h"

namespace orvix {

using PopupParams = std::vector<std::any>;

// The base of every named popup: beside the engine's Popup on a registered template's root. Showing by name makes
// a fresh instance, hands it its parameters, and puts it on screen through the queue or at once; the popup's show
// and hide phases drive the virtual hooks below. Every show returns the popup at once, also while it waits its turn,
// so that the caller can set it up before it is seen.
class BasePopup : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<BasePopup>& type);

  // Each throws NullReferenceError ("Popup <name> does not exist!") for a name no registry knows, creating nothing.
  static engine::Popup* Show(std::string_view name, PopupShowMethod showMethod);
  template <typename T>
  static T* Show(std::string_view name, PopupShowMethod showMethod);
  static engine::Popup* ShowWithParams(std::string_view name, const PopupParams& params);
  template <typename T>
  static T* ShowWithParams(std::string_view name, const PopupParams& params);
  // SetParams runs on the new popup before it is handed to the screen, so before any of its show hooks.
  static engine::Popup* ShowWithParamsAndMethod(std::string_view name, PopupShowMethod showMethod,
                                                const PopupParams& params);
  template <typename T>
  static T* ShowWithParamsAndMethod(std::string_view name, PopupShowMethod showMethod, const PopupParams& params);

  static void ShowPopup_Internal(std::string_view name, engine::Popup& popup, PopupShowMethod showMethod);
  // Shows the popup, queued, once the queue has no entries; until then it stays created and unseen. Waiters that
  // began earlier go first: the first to show fills the queue again, so the others keep waiting.
  static void ShowPopupWhenQueueEmpty(engine::Popup& popup);

  // Hides through the engine, animated; OnWillHide and OnHide follow from its phases.
  void Hide();
  engine::Popup& PopupHandle();

  // Binds the show and hide phases of this object's popup to the hooks. A popup class that overrides it calls this
  // first.
  void OnCreate() override;

  virtual void SetParams(const PopupParams& params);
  virtual void OnShow() {}
  virtual void OnShowDone() {}
  virtual void OnWillHide() {}
  // Runs onHide; an override that does not call it leaves onHide unrun.
  virtual void OnHide();

  // Run when the popup has finished hiding; never empty, callers replace it.
  std::function<void()> onHide = [] {};

 private:
  static engine::Popup& Create(std::string_view name);
  template <typename T>
  static T* ComponentOf(engine::Popup* popup) {
    return popup ? popup->Owner().GetComponent<T>() : nullptr;
  }

  engine::Handle<engine::Popup> popup_;
};

template <typename T>
T* BasePopup::Show(std::string_view name, PopupShowMethod showMethod) {
  return ComponentOf<T>(Show(name, showMethod));
}

template <typename T>
T* BasePopup::ShowWithParams(std::string_view name, const PopupParams& params) {
  return ComponentOf<T>(ShowWithParams(name, params));
}

template <typename T>
T* BasePopup::ShowWithParamsAndMethod(std::string_view name, PopupShowMethod showMethod, const PopupParams& params) {
  return ComponentOf<T>(ShowWithParamsAndMethod(name, showMethod, params));
}

}  // namespace orvix

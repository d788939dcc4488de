#pragma once

#include "engine/canvas/button.h"
#include "engine/scene/wired_event.h"
#include "framework/ui/controls/navigation/base_navigation_listener.h"
#include "framework/ui/controls/tabs/ui_tab_item.h"

namespace orvix {

// Clicks its button as a finger would: the button's UI events, its listeners and the app-wide click notice.
class NavigationButtonListener : public BaseNavigationListener {
 public:
  static void Reflect(engine::TypeInfo<NavigationButtonListener>& type);

  void Reset() override;

  engine::Handle<engine::Button> button;

 protected:
  void InvokeEvent(const std::string& message) override;
};

// Calls only its button's click listeners: no UI events of the button's category and no click notice.
class NavigationButton : public BaseNavigationListener {
 public:
  static void Reflect(engine::TypeInfo<NavigationButton>& type);

  void Reset() override;

  engine::Handle<engine::Button> button;

 protected:
  void InvokeEvent(const std::string& message) override;
};

// Opens its tab as a click of the tab item would.
class NavigationTabItem : public BaseNavigationListener {
 public:
  static void Reflect(engine::TypeInfo<NavigationTabItem>& type);

  std::string PrefixName() const override { return "GoToTab"; }
  void Reset() override;

  engine::Handle<UITabItem> tabItem;

 protected:
  void InvokeEvent(const std::string& message) override;
};

// Hands its object's rectangle to navigationEvent (a scroll handler's scroll, say), once the object's size fitter
// has settled.
class NavigationScrollFocusItem : public BaseNavigationListener {
 public:
  static void Reflect(engine::TypeInfo<NavigationScrollFocusItem>& type);

  std::string PrefixName() const override { return "Focus"; }

  engine::WiredEvent<engine::RectTransform*> navigationEvent;

 protected:
  void InvokeEvent(const std::string& message) override;

 private:
  void RaiseNavigationEvent();
};

}  // namespace orvix

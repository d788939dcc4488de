/*
 * Makes the control components known to the reflection in one call, each under a string equal to
 * its class name. The function keeps no state and only hands the types on. What a type exposes is
 * written in its own Reflect method: DeferredSizeFitter, for example, lists its two fit properties
 * and SetDirty there.
 */
#include "framework/ui/controls/controls_types.h"

#include "engine/core/reflection.h"
#include "framework/ui/controls/layout/deferred_size_fitter.h"
#include "framework/ui/controls/layout/line_aligned_grid.h"
#include "framework/ui/controls/layout/nested_scroll_view.h"
#include "framework/ui/controls/navigation/base_navigation_listener.h"
#include "framework/ui/controls/navigation/navigation_listener.h"
#include "framework/ui/controls/navigation/navigation_listeners.h"
#include "framework/ui/controls/navigation/navigation_scroll_handler.h"
#include "framework/ui/controls/navigation/ui_navigation_trigger.h"
#include "framework/ui/controls/switchers/ui_switch_target.h"
#include "framework/ui/controls/switchers/ui_switch_targets.h"
#include "framework/ui/controls/switchers/ui_switcher.h"
#include "framework/ui/controls/switchers/ui_switcher_button.h"
#include "framework/ui/controls/switchers/ui_switcher_group.h"
#include "framework/ui/controls/tabs/ui_pages.h"
#include "framework/ui/controls/tabs/ui_tab.h"
#include "framework/ui/controls/tabs/ui_tab_content.h"
#include "framework/ui/controls/tabs/ui_tab_item.h"
#include "framework/ui/controls/toggles/ui_radio_button.h"
#include "framework/ui/controls/toggles/ui_toggles.h"

namespace orvix {

// A new control needs both its header above and a line here. The string is written apart from the
// template argument, so renaming a class leaves the registered name as it was until the string is
// changed too.
void RegisterControlsTypes() {
  engine::types::Register<UISwitchTarget>("UISwitchTarget");
  engine::types::Register<UISwitchColorTarget>("UISwitchColorTarget");
  engine::types::Register<UISwitchImageTarget>("UISwitchImageTarget");
  engine::types::Register<UISwitchTextTarget>("UISwitchTextTarget");
  engine::types::Register<UISwitcher>("UISwitcher");
  engine::types::Register<UISwitcherButton>("UISwitcherButton");
  engine::types::Register<UISwitcherGroup>("UISwitcherGroup");
  engine::types::Register<UITabContent>("UITabContent");
  engine::types::Register<UITabItem>("UITabItem");
  engine::types::Register<UITab>("UITab");
  engine::types::Register<UIPages>("UIPages");
  // ForwardParentDrag and DrivenRectTracker, which these layout components use, are not in the
  // list: they are plain classes rather than components, held as members by NestedScrollView and
  // DeferredSizeFitter.
  engine::types::Register<DeferredSizeFitter>("DeferredSizeFitter");
  // NestedScrollView and LineAlignedGrid add no fields in their Reflect methods; they only name
  // engine::ScrollView and engine::GridLayoutGroup as their bases.
  engine::types::Register<NestedScrollView>("NestedScrollView");
  engine::types::Register<LineAlignedGrid>("LineAlignedGrid");
  engine::types::Register<BaseNavigationListener>("BaseNavigationListener");
  engine::types::Register<NavigationButtonListener>("NavigationButtonListener");
  engine::types::Register<NavigationButton>("NavigationButton");
  engine::types::Register<NavigationTabItem>("NavigationTabItem");
  engine::types::Register<NavigationScrollFocusItem>("NavigationScrollFocusItem");
  engine::types::Register<NavigationListener>("NavigationListener");
  engine::types::Register<NavigationScrollHandler>("NavigationScrollHandler");
  engine::types::Register<UINavigationTrigger>("UINavigationTrigger");
  engine::types::Register<UIBaseToggle>("UIBaseToggle");
  engine::types::Register<UIHapticToggle>("UIHapticToggle");
  engine::types::Register<UIMusicToggle>("UIMusicToggle");
  engine::types::Register<UISoundToggle>("UISoundToggle");
  engine::types::Register<RadioNode>("RadioNode");
  engine::types::Register<UIRadioButton>("UIRadioButton");
}

}  // namespace orvix

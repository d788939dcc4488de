/*
 * Makes switchers exclusive by listening to each one's change and switching off the one that was
 * on before.
 */
#include "framework/ui/controls/switchers/ui_switcher_group.h"

#include "engine/scene/scene_object.h"

namespace orvix {

void UISwitcherGroup::Reflect(engine::TypeInfo<UISwitcherGroup>& type) { type.Base<engine::Component>(); }

void UISwitcherGroup::Start() {
  switchers.clear();
  switcherOn.Reset();
  for (UISwitcher* member : Owner().GetComponentsInChildren<UISwitcher>(true)) {
    switchers.emplace_back(*member);
    // The first member found on wins: saved states off, on, on leave only the second on.
    if (!switcherOn && member->On()) switcherOn = *member;
  }
  for (const engine::Handle<UISwitcher>& member : switchers) {
    // Done before this member's listener is added, so these corrections do not reach OnSwitched.
    if (member != switcherOn) member->SetOn(false);
    member->SetSelfOff(false);
    UISwitcher* self = member.Get();
    member->OnSwitched.Add([this, self](bool) { OnSwitched(self); }, this);
  }
}

void UISwitcherGroup::OnSwitched(UISwitcher* switcher) {
  // Switching the previous member off calls back into this method; that nested call ends here and
  // leaves switcherOn alone.
  if (!switcher || !switcher->On()) return;
  UISwitcher* previous = switcherOn.Get();
  if (previous && previous != switcher) previous->SetOn(false);
  switcherOn = *switcher;
}

}  // namespace orvix

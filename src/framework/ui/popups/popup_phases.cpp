/*
 * Finds the engine popup that shares an object with a popup class and subscribes that class's four
 * hooks to the popup's phases.
 */
#include "framework/ui/popups/popup_phases.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "framework/data/save/null_reference_error.h"

namespace orvix {

engine::Popup& PopupBeside(engine::Component& self, engine::Handle<engine::Popup>& cache, std::string_view className) {
  // A failed search throws before the cache is filled, so a later call searches again.
  if (!cache) {
    engine::Popup* popup = self.Owner().GetComponent<engine::Popup>();
    if (!popup)
      throw NullReferenceError(std::string(className) + " on " + self.Owner().Path() + " has no Popup beside it");
    cache = popup;
  }
  return *cache;
}

void HearPopupPhases(engine::Popup& popup, const engine::Object& owner, PopupPhases phases) {
  popup.onShowStart.Add(std::move(phases.showStart), &owner);
  popup.onShowFinish.Add(std::move(phases.showFinish), &owner);
  popup.onHideStart.Add(std::move(phases.hideStart), &owner);
  popup.onHideFinish.Add(std::move(phases.hideFinish), &owner);
}

}  // namespace orvix

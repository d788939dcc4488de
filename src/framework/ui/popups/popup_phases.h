#pragma once

#include <functional>
#include <string_view>

#include "engine/core/object.h"
#include "engine/surfaces/popup.h"

namespace orvix {

// What every popup class of the UI kit does with the engine's Popup beside it: find it once, and hear its phases.

// The Popup on the same object as `self`, kept in `cache`; throws NullReferenceError naming the class when there is
// none.
engine::Popup& PopupBeside(engine::Component& self, engine::Handle<engine::Popup>& cache, std::string_view className);

struct PopupPhases {
  std::function<void()> showStart, showFinish, hideStart, hideFinish;
};
// Calls the hooks from the popup's show-start, show-finish, hide-start and hide-finish phases while `owner` lives.
void HearPopupPhases(engine::Popup& popup, const engine::Object& owner, PopupPhases phases);

}  // namespace orvix

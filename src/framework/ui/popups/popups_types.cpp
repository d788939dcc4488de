/*
 * Registers BasePopup with the engine's reflection under its own class name.
 */
#include "framework/ui/popups/popups_types.h"

#include "engine/core/reflection.h"
#include "framework/ui/popups/base_popup.h"

namespace orvix {

void RegisterPopupsTypes() { engine::types::Register<BasePopup>("BasePopup"); }

}  // namespace orvix

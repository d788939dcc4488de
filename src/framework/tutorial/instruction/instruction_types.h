#pragma once

namespace orvix {

// The instruction box that screens carry and the switcher's text colouring.
void RegisterInstructionTypes();

}  // namespace orvix

#pragma once

namespace orvix {

// The player's shops and their offers.
void RegisterShopsTypes();

}  // namespace orvix

#pragma once

namespace orvix {

// Registers the replies the online helpers read.
void RegisterOnlineHelpersTypes();

}  // namespace orvix

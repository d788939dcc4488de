#pragma once

#include <string_view>

namespace orvix {

// Addresses the game service hands the promotion are outside input: only absolute http and https addresses with a
// host are fetched or opened.
bool IsWebAddress(std::string_view url);

// Opens a web address through the system's opener; anything else is logged as a warning and not opened.
void OpenWebAddress(std::string_view url);

}  // namespace orvix

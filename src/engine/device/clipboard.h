#pragma once

#include <string>
#include <string_view>

namespace engine {

// The system clipboard while a window is open; a clipboard of this process before that (the driver, tests).
void SetClipboardText(std::string_view text);
std::string ClipboardText();

}  // namespace engine

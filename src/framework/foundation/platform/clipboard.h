#pragma once

#include <string>
#include <string_view>

namespace orvix::Clipboard {

void Copy(std::string_view content);
std::string Paste();

}  // namespace orvix::Clipboard

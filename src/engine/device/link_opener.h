#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Hands a web address to the system's opener (the browser, or the app that owns the link), as it is.
void OpenLink(std::string_view url);

// Replaces the system's opener, for stand-ins and tests; an empty handler restores it.
using LinkHandler = std::function<void(std::string_view url)>;
void SetLinkHandler(LinkHandler handler);

}  // namespace engine

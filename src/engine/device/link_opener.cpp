/*
 * Sends each link to the handler if one is set, and otherwise to SDL, logging a failure.
 */
#include "engine/device/link_opener.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

LinkHandler& Handler() {
  static LinkHandler handler;
  return handler;
}

}  // namespace

void OpenLink(std::string_view url) {
  if (Handler()) {
    Handler()(url);
    return;
  }
  // SDL wants a null-terminated string, which a view does not promise.
  const std::string text(url);
  if (SDL_OpenURL(text.c_str()) != 0) LogWarning("cannot open the link {}: {}", text, SDL_GetError());
}

void SetLinkHandler(LinkHandler handler) { Handler() = std::move(handler); }

}  // namespace engine

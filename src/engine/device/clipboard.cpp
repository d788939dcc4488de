/*
 * Keeps the last text set in this process and passes it on to SDL's clipboard when the video
 * subsystem is running. Reading uses just one of the two, depending on that same check.
 */
#include "engine/device/clipboard.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string& LocalClipboard() {
  static std::string text;
  return text;
}

bool SystemClipboardReady() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void SetClipboardText(std::string_view text) {
  LocalClipboard() = text;
  if (!SystemClipboardReady()) return;
  if (SDL_SetClipboardText(LocalClipboard().c_str()) != 0) LogWarning("cannot set the clipboard: {}", SDL_GetError());
}

std::string ClipboardText() {
  if (!SystemClipboardReady()) return LocalClipboard();
  char* text = SDL_GetClipboardText();
  std::string result = text != nullptr ? text : "";
  // SDL allocated the text, so it is copied first and then released with SDL's own free.
  SDL_free(text);
  return result;
}

}  // namespace engine

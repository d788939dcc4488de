/*
 * Opens the single SDL window with its OpenGL ES context and turns SDL events into the game's own.
 * Open sets up the video subsystem, window and context in that order, and the destructor takes
 * them down in reverse. Poll hands out queued events and, once the queue is empty, drains SDL
 * through the Translate methods, which refill it. The pause, pointer and quit flags filter that
 * stream, so repeated reports from SDL reach the game once.
 */
#include "engine/device/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <vector>

#include "engine/core/log.h"

namespace engine {

// Holds the SDL handles out of the header's sight. It frees nothing itself: the Window destructor
// and the failure paths of Open do.
struct Window::Native {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

namespace {

// True from a successful start of the video subsystem until the window is destroyed or opening
// fails. Each exit from Open after that point must clear it, or no window could be opened again.
bool windowOpen = false;

// The two drivers named here show nothing on a screen, so Open refuses them unless offscreen
// drawing was requested.
bool IsDrawingDriver(std::string_view driver) { return driver != "offscreen" && driver != "dummy"; }

bool OffscreenRequested(const WindowOptions& options) {
  // SDL_GetHint also sees the environment variable SDL_VIDEODRIVER, which is how a request from
  // outside the program arrives.
  const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return options.offscreen || (requested != nullptr && std::string_view(requested) == "offscreen");
}

// The GL driver's libraries stay loaded for the rest of the process: a window opened again then
// starts without reloading the rasteriser, and what the driver keeps in its globals stays reachable.
void PinLoadedLibraries() {
  std::vector<std::string> paths;
  // The paths are gathered first and opened afterwards, so dlopen does not run while the loader's
  // list is being walked.
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        // The main program is listed with an empty name and needs no pinning.
        if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
          static_cast<std::vector<std::string>*>(data)->emplace_back(info->dlpi_name);
        }
        // Zero tells dl_iterate_phdr to go on to the next library.
        return 0;
      },
      &paths);
  // RTLD_NOLOAD loads nothing new; it only finds a library already present, to which RTLD_NODELETE
  // then sticks. The returned handles are not needed for that.
  for (const std::string& path : paths) dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

// SDL reads these values when it creates the window and the context, so they must be set before
// both.
void SetContextAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// Undoes what Open has started, so that a later Open can try again. Callers build the message
// first, because it quotes SDL's error text from before the shutdown.
[[noreturn]] void FailOpening(const std::string& message) {
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  windowOpen = false;
  throw std::runtime_error(message);
}

// Named keys are matched first. Of the rest, "a" (97) counts as a character, while F1 carries
// SDL's scancode bit, has no character and becomes Key::Other.
Key TranslateKeyCode(SDL_Keycode code) {
  switch (code) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: break;
  }
  // SDL gives printable keys their character as the key code.
  const bool printable = code >= SDLK_SPACE && (code & SDLK_SCANCODE_MASK) == 0 && code != SDLK_DELETE;
  return printable ? Key::Character : Key::Other;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  if (windowOpen) throw std::runtime_error("a window is already open");
  if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  const bool offscreenRequested = OffscreenRequested(options);
  const int failed = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  // The request is this window's alone: a later one reads the environment again.
  if (options.offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (failed != 0) throw DisplayUnavailableError(fmt::format("no display: {}", SDL_GetError()));
  windowOpen = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  // A driver without a screen is accepted only on request; otherwise the game would run unseen.
  if (driver == nullptr || (!IsDrawingDriver(driver) && !offscreenRequested)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    windowOpen = false;
    throw DisplayUnavailableError("no display (set SDL_VIDEODRIVER=offscreen to draw without one)");
  }

  SetContextAttributes();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  auto native = std::make_unique<Native>();
  native->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.size.x, options.size.y, flags);
  if (native->window == nullptr) FailOpening(fmt::format("cannot open a window: {}", SDL_GetError()));
  native->context = SDL_GL_CreateContext(native->window);
  if (native->context == nullptr) {
    // Copied before the window is destroyed, since later SDL calls may overwrite the error text.
    std::string error = SDL_GetError();
    SDL_DestroyWindow(native->window);
    FailOpening(fmt::format("cannot create an OpenGL ES 3.0 context: {}", error));
  }
  SDL_GL_MakeCurrent(native->window, native->context);
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  // Comes after the context is created, because that is what brings in the driver's libraries.
  PinLoadedLibraries();

  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<Window> window(new Window(std::move(native)));
  window->offscreen_ = !IsDrawingDriver(driver);
  LogInfo("window {}x{} on the {} video driver", options.size.x, options.size.y, driver);
  return window;
}

Window::Window(std::unique_ptr<Native> native) : native_(std::move(native)) {}

Window::~Window() {
  // The context is detached and deleted while its window still exists, and the subsystem goes
  // last.
  SDL_GL_MakeCurrent(native_->window, nullptr);
  SDL_GL_DeleteContext(native_->context);
  SDL_DestroyWindow(native_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  windowOpen = false;
}

bool Window::Poll(DeviceEvent& event) {
  // SDL is asked only when nothing is queued, and then drained completely. Events that translate
  // to nothing leave the queue empty, which ends the caller's loop.
  if (queue_.empty()) ReadDeviceEvents();
  if (queue_.empty()) return false;
  event = std::move(queue_.front());
  queue_.pop_front();
  return true;
}

void Window::Present() { SDL_GL_SwapWindow(native_->window); }

glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(native_->window, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::DrawableSize() const {
  glm::ivec2 size;
  // In pixels, which on a high-density screen can be more than the window units that Size gives.
  SDL_GL_GetDrawableSize(native_->window, &size.x, &size.y);
  return size;
}

float Window::ScreenDpi() const {
  float diagonal = 0;
  int display = SDL_GetWindowDisplayIndex(native_->window);
  if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return 0;
  return diagonal;
}

std::string Window::VideoDriver() const {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr ? driver : "";
}

void Window::Minimise() {
  SDL_MinimizeWindow(native_->window);
  // Where the driver does minimise, the window event enters the pause; otherwise it is entered
  // here. If both happen, EnterPause ignores the second.
  if ((SDL_GetWindowFlags(native_->window) & SDL_WINDOW_MINIMIZED) == 0) EnterPause();
}

void Window::Restore() {
  SDL_RestoreWindow(native_->window);
  // A window still flagged as minimised stays paused until its restored event arrives.
  if ((SDL_GetWindowFlags(native_->window) & SDL_WINDOW_MINIMIZED) == 0) LeavePause();
}

void Window::StartTextInput() { SDL_StartTextInput(); }

void Window::StopTextInput() { SDL_StopTextInput(); }

void Window::ReadDeviceEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Translate(&event);
}

void Window::Translate(const void* sdlEvent) {
  const auto& event = *static_cast<const SDL_Event*>(sdlEvent);
  switch (event.type) {
    case SDL_QUIT: PushType(DeviceEventType::Quit); break;
    case SDL_APP_WILLENTERBACKGROUND: EnterPause(); break;
    case SDL_APP_DIDENTERFOREGROUND: LeavePause(); break;
    case SDL_WINDOWEVENT: TranslateWindowEvent(sdlEvent); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: TranslateMouse(sdlEvent); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: TranslateKey(sdlEvent); break;
    case SDL_TEXTINPUT: {
      DeviceEvent text{.type = DeviceEventType::TextInput};
      // SDL delivers UTF-8, and one event may carry several characters.
      text.text = event.text.text;
      Push(std::move(text));
      break;
    }
    default: break;
  }
}

void Window::TranslateWindowEvent(const void* sdlEvent) {
  const SDL_WindowEvent& event = static_cast<const SDL_Event*>(sdlEvent)->window;
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE: PushType(DeviceEventType::Quit); break;
    case SDL_WINDOWEVENT_MINIMIZED: EnterPause(); break;
    // A minimised window may come back directly as maximised, so both end the pause; without a
    // pause, LeavePause does nothing.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: LeavePause(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: PushType(DeviceEventType::FocusGained); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The button may be released over another window and never be reported here, so the press is
      // cancelled before the focus loss is announced.
      CancelPointer();
      PushType(DeviceEventType::FocusLost);
      break;
    // Reports pixels, not the window units that SDL's event carries.
    case SDL_WINDOWEVENT_SIZE_CHANGED: Push({.type = DeviceEventType::Resized, .size = DrawableSize()}); break;
    default: break;
  }
}

void Window::TranslateMouse(const void* sdlEvent) {
  const SDL_Event& event = *static_cast<const SDL_Event*>(sdlEvent);
  // A mouse also moves with no button held: that hovers, which the finger of a phone cannot.
  if (event.type == SDL_MOUSEMOTION) {
    Push({.type = DeviceEventType::PointerMove, .position = ToDrawable(event.motion.x, event.motion.y)});
    return;
  }
  // The left button is the finger; the others play no part.
  if (event.button.button != SDL_BUTTON_LEFT) return;
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  // Drops a report that changes nothing. After CancelPointer the late button release ends here, so
  // one press finishes with either PointerUp or PointerCancel, not both.
  if (down == pointerDown_) return;
  pointerDown_ = down;
  Push({.type = down ? DeviceEventType::PointerDown : DeviceEventType::PointerUp,
        .position = ToDrawable(event.button.x, event.button.y)});
}

void Window::TranslateKey(const void* sdlEvent) {
  const SDL_KeyboardEvent& event = static_cast<const SDL_Event*>(sdlEvent)->key;
  DeviceEvent key{.type = event.type == SDL_KEYDOWN ? DeviceEventType::KeyDown : DeviceEventType::KeyUp};
  key.key = TranslateKeyCode(event.keysym.sym);
  // The key code ignores Shift: Shift+A gives "a" with the shift modifier set. Typed text arrives
  // separately as TextInput.
  if (key.key == Key::Character) key.character = static_cast<char32_t>(event.keysym.sym);
  // The GUI key (Command on a Mac keyboard) counts as control, so shortcuts work with either.
  key.modifiers = {.shift = (event.keysym.mod & KMOD_SHIFT) != 0,
                   .control = (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0,
                   .alt = (event.keysym.mod & KMOD_ALT) != 0};
  key.repeat = event.repeat != 0;
  Push(std::move(key));
}

void Window::Push(DeviceEvent event) { queue_.push_back(std::move(event)); }

void Window::PushType(DeviceEventType type) {
  if (type == DeviceEventType::Quit) {
    // Closing the last window also makes SDL report a quit: the game hears one.
    if (quitReported_) return;
    quitReported_ = true;
  }
  Push({.type = type});
}

void Window::EnterPause() {
  if (paused_) return;
  paused_ = true;
  // Queued ahead of the pause, so the game drops a held press before it stops.
  CancelPointer();
  PushType(DeviceEventType::Pause);
}

void Window::LeavePause() {
  if (!paused_) return;
  paused_ = false;
  PushType(DeviceEventType::Resume);
}

void Window::CancelPointer() {
  if (!pointerDown_) return;
  pointerDown_ = false;
  PushType(DeviceEventType::PointerCancel);
}

// Scales mouse positions from window units to pixels: with a 540x960 window and a 1080x1920
// drawable, (100, 50) becomes (200, 100).
glm::vec2 Window::ToDrawable(int x, int y) const {
  const glm::vec2 window = Size();
  const glm::vec2 drawable = DrawableSize();
  // A window without area would mean dividing by zero, so the position is passed on unscaled.
  if (window.x <= 0 || window.y <= 0) return {static_cast<float>(x), static_cast<float>(y)};
  return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * drawable / window;
}

}  // namespace engine

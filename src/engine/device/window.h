#pragma once

#include <glm/vec2.hpp>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/device/device_event.h"

namespace engine {

struct WindowOptions {
  std::string title = "Tile Basket";
  glm::ivec2 size{540, 960};
  bool resizable = true;
  // Draw into an offscreen surface whatever the environment says (the driver, benchmarks).
  bool offscreen = false;
  bool vsync = true;
};

// Thrown by Window::Open when there is neither a display nor a request for offscreen drawing.
class DisplayUnavailableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The one game window with its OpenGL ES 3 context, and the queue of what the device reports.
// Without a display it can draw offscreen (SDL_VIDEODRIVER=offscreen, or WindowOptions::offscreen).
class Window {
 public:
  // Throws DisplayUnavailableError without a display, std::runtime_error on any other failure.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Takes the next event, reading the device's when the queue is empty; false when there is none.
  bool Poll(DeviceEvent& event);
  // Shows what was drawn since the last call.
  void Present();

  glm::ivec2 Size() const;
  glm::ivec2 DrawableSize() const;
  // Dots per inch of the screen the window is on, from its diagonal; 0 where the device does not say.
  float ScreenDpi() const;
  bool Paused() const { return paused_; }
  bool Offscreen() const { return offscreen_; }
  std::string VideoDriver() const;

  // Also reported as pause and resume where the video driver cannot minimise (offscreen).
  void Minimise();
  void Restore();
  void StartTextInput();
  void StopTextInput();

 private:
  struct Native;
  explicit Window(std::unique_ptr<Native> native);

  void ReadDeviceEvents();
  void Translate(const void* sdlEvent);
  void TranslateWindowEvent(const void* sdlEvent);
  void TranslateMouse(const void* sdlEvent);
  void TranslateKey(const void* sdlEvent);
  void Push(DeviceEvent event);
  void PushType(DeviceEventType type);
  void EnterPause();
  void LeavePause();
  void CancelPointer();
  glm::vec2 ToDrawable(int x, int y) const;

  std::unique_ptr<Native> native_;
  std::deque<DeviceEvent> queue_;
  bool paused_ = false;
  bool quitReported_ = false;
  bool pointerDown_ = false;
  bool offscreen_ = false;
};

}  // namespace engine

#pragma once

namespace engine {
class Window;
struct DeviceEvent;
}  // namespace engine

namespace app {

// Hands what the window reports to the engine: pointer and keys to the canvas, size changes to the screen area,
// minimise and restore as pause and resume, close as quit.
class WindowInput {
 public:
  explicit WindowInput(engine::Window& window) : window_(window) {}

  // False once the window asked to quit.
  bool Pump();

 private:
  void Handle(const engine::DeviceEvent& event);

  engine::Window& window_;
  bool quit_ = false;
  bool typing_ = false;
};

}  // namespace app

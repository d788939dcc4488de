// The game in its window: one frame of the engine and one drawing a vertical blank, until the window closes.
#include <chrono>
#include <cstdio>

#include "app/command_line.h"
#include "app/game_setup.h"
#include "app/window_input.h"
#include "engine/device/window.h"
#include "engine/runtime/frame.h"
#include "engine/runtime/frame_drawer.h"
#include "engine/runtime/screen_area.h"
#include "framework/foundation/platform/app_display.h"

namespace {

// Gives the process's exit code: 1 when there is no display or set-up fails, 0 after the window
// closes. The screen area is set before SetUpGame, so the first scene loads with the window's size
// known.
int Run(const app::LaunchOptions& options) {
  std::unique_ptr<engine::Window> window;
  try {
    window = engine::Window::Open({.size = options.size});
  } catch (const engine::DisplayUnavailableError& error) {
    std::fprintf(stderr, "tilebasket: no display to open a window on (%s)\n", error.what());
    return 1;
  }
  engine::FrameDrawer drawer;
  engine::SetScreenArea(window->DrawableSize());
  if (!app::SetUpGame(options, app::Sound::Device)) return 1;
  orvix::app_display::SetScreenDpi(window->ScreenDpi());
  app::WindowInput input(*window);
  // The clock starts after set-up, so loading time does not count towards the first frame.
  auto last = std::chrono::steady_clock::now();
  // Input is pumped before the frame, which therefore sees this turn's events; once quit is seen,
  // no further frame runs.
  while (input.Pump()) {
    auto now = std::chrono::steady_clock::now();
    double seconds = std::chrono::duration<double>(now - last).count();
    last = now;
    engine::frame::Run(seconds);
    drawer.Draw(window->DrawableSize());
    window->Present();
  }
  app::ShutDownGame();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  app::ParsedCommandLine parsed = app::ParseCommandLine(argc, argv, "Tile Basket");
  // The test is for presence, not value: an exit code of 0 also ends the program before a window
  // opens.
  if (parsed.exitCode) return *parsed.exitCode;
  return Run(parsed.options);
}

// Draws a pile of tiles with the level camera and writes it as a PNG, to look at the renderer's output.
// Usage: render_preview [--window] OUT.png [TILES] [SEED] [WIDTHxHEIGHT]
// --window draws in a window on the display (shown for two seconds) instead of offscreen.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <thread>

#include "engine/device/window.h"
#include "engine/render/renderer.h"
#include "pile_scene.h"

namespace {

int ParseInt(std::string_view text, int fallback) {
  int value = fallback;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

constexpr const char* kUsage = "usage: render_preview [--window] OUT.png [TILES] [SEED] [WIDTHxHEIGHT]\n";

}  // namespace

int main(int argc, char** argv) {
  const bool onDisplay = argc > 1 && std::string_view(argv[1]) == "--window";
  if (onDisplay) {
    --argc;
    ++argv;
  }
  if (argc > 1 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::printf("%s", kUsage);
    return 0;
  }
  // An option it does not know is no file name to write over.
  if (argc < 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  const int tiles = argc > 2 ? ParseInt(argv[2], 150) : 150;
  const int seed = argc > 3 ? ParseInt(argv[3], 7) : 7;
  glm::ivec2 size{540, 960};
  if (argc > 4) {
    const std::string_view text = argv[4];
    const size_t x = text.find('x');
    size = {ParseInt(text.substr(0, x), 540), ParseInt(text.substr(x + 1), 960)};
  }
  try {
    auto window = engine::Window::Open({.size = size, .offscreen = !onDisplay, .vsync = false});
    engine::Renderer renderer;
    tools::PileScene scene(renderer, tiles, static_cast<unsigned>(seed));
    renderer.Render(scene.MakeFrame(window->DrawableSize(), true));
    engine::WritePngFile(argv[1], renderer.ReadPixels());
    for (int shown = 0; onDisplay && shown < 120; ++shown) {
      window->Present();
      engine::DeviceEvent event;
      while (window->Poll(event)) {
        if (event.type == engine::DeviceEventType::Quit) shown = 120;
      }
      renderer.Render(scene.MakeFrame(window->DrawableSize(), true));
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    std::printf("%d draw calls (%d for shadows), %d mesh copies\n", renderer.Stats().drawCalls,
                renderer.Stats().shadowDrawCalls, renderer.Stats().meshInstances);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "render_preview: %s\n", error.what());
    return 1;
  }
  return 0;
}

// Draws a pile of tiles with the level camera and writes it as a PNG, to look at the renderer's output.
// Usage: render_preview OUT.png [TILES] [SEED] [WIDTHxHEIGHT]
#include <charconv>
#include <cstdio>
#include <string_view>

#include "engine/device/window.h"
#include "engine/render/renderer.h"
#include "pile_scene.h"

namespace {

int ParseInt(std::string_view text, int fallback) {
  int value = fallback;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: render_preview OUT.png [TILES] [SEED] [WIDTHxHEIGHT]\n");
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
    auto window = engine::Window::Open({.size = size, .offscreen = true, .vsync = false});
    engine::Renderer renderer;
    tools::PileScene scene(renderer, tiles, static_cast<unsigned>(seed));
    renderer.Render(scene.MakeFrame(window->DrawableSize(), true));
    engine::WritePngFile(argv[1], renderer.ReadPixels());
    std::printf("%d draw calls (%d for shadows), %d mesh copies\n", renderer.Stats().drawCalls,
                renderer.Stats().shadowDrawCalls, renderer.Stats().meshInstances);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "render_preview: %s\n", error.what());
    return 1;
  }
  return 0;
}

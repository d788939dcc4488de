// Turns one SVG into a PNG of its own size (or the size asked), for pictures served as they are rather than
// packed into an atlas.
#include <CLI/CLI.hpp>
#include <stb_image_write.h>

#include <cmath>
#include <iostream>

#include "svg_rasteriser.h"

int main(int argc, char** argv) {
  CLI::App app("Rasterises an SVG into a PNG.");
  std::filesystem::path svg;
  std::filesystem::path png;
  int width = 0;
  int height = 0;
  app.add_option("svg", svg, "the SVG file")->required();
  app.add_option("png", png, "the PNG to write")->required();
  app.add_option("--width", width, "width in pixels; the SVG's own by default");
  app.add_option("--height", height, "height in pixels; the SVG's own by default");
  CLI11_PARSE(app, argc, argv);

  try {
    const content::Size2 size = content::ReadSvgSize(svg);
    if (width <= 0) width = static_cast<int>(std::lround(size.width));
    if (height <= 0) height = static_cast<int>(std::lround(size.height));
    const content::Image image = content::RasteriseSvg(svg, width, height);
    std::filesystem::create_directories(png.parent_path());
    if (!stbi_write_png(png.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
      throw std::runtime_error(png.string() + ": cannot be written");
    }
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
  }
  return 0;
}

/*
 * Measures and draws SVG files through librsvg and Cairo. ReadSvgSize and RasteriseSvg each open
 * the file anew and share OwnSize, so the size reported and the size drawn from follow the same
 * rules.
 */
#include "svg_rasteriser.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

namespace content {
namespace {

struct HandleDeleter {
  void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

// Takes over the GError, which may be null. The message is copied first because clearing the error
// frees it.
[[noreturn]] void Fail(const std::filesystem::path& file, GError* error) {
  const std::string message = error ? error->message : "unknown error";
  g_clear_error(&error);
  throw std::runtime_error(fmt::format("{}: {}", file.string(), message));
}

Handle Open(const std::filesystem::path& file) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
  if (!handle) Fail(file, error);
  // Set before any size is asked for, since physical units depend on it: 1in becomes 96 pixels.
  rsvg_handle_set_dpi(handle, 96);
  return Handle(handle);
}

// Falls back to the viewBox when width and height cannot be turned into pixels, as with
// percentages.
Size2 OwnSize(RsvgHandle* handle, const std::filesystem::path& file) {
  double width = 0;
  double height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
    gboolean hasViewBox = false;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    if (!hasViewBox)
      throw std::runtime_error(fmt::format("{}: the SVG gives neither a size nor a viewBox", file.string()));
    width = viewBox.width;
    height = viewBox.height;
  }
  // The negated form also refuses NaN.
  if (!(width >= 1 && height >= 1 && width <= 8192 && height <= 8192)) {
    throw std::runtime_error(fmt::format("{}: the SVG's size {} x {} is out of range", file.string(), width, height));
  }
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

Size2 ReadSvgSize(const std::filesystem::path& file) { return OwnSize(Open(file).get(), file); }

Image RasteriseSvg(const std::filesystem::path& file, int width, int height) {
  const Handle handle = Open(file);
  const Size2 own = OwnSize(handle.get(), file);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cairo = cairo_create(surface);
  // A design size of another aspect than the SVG's stretches the drawing rather than letterboxing it.
  cairo_scale(cairo, width / own.width, height / own.height);
  // The viewport stays in the SVG's own units because the scale above already maps them to pixels:
  // a 24 x 24 drawing at 96 x 48 is scaled by 4 and 2.
  const RsvgRectangle viewport{0, 0, own.width, own.height};
  GError* error = nullptr;
  const bool drawn = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
  cairo_destroy(cairo);
  cairo_surface_flush(surface);
  Image image;
  if (drawn) {
    image = ImageFromPremultipliedArgb(cairo_image_surface_get_data(surface), width, height,
                                       cairo_image_surface_get_stride(surface));
  }
  cairo_surface_destroy(surface);
  // Fail throws, so it has to wait until the Cairo objects, which have no owner to free them, are
  // destroyed.
  if (!drawn) Fail(file, error);
  return image;
}

}  // namespace content

/*
 * Draws an emoji sequence as a straight-alpha picture. HarfBuzz shapes the code points into a
 * glyph number, FreeType loads that glyph's colour bitmap, and Cairo scales it into the target,
 * whose pixels are converted to an Image. The FreeType face is shared by all calls, and each
 * Rasterise replaces the glyph loaded in it.
 */
#include "emoji_rasteriser.h"

#include <cairo.h>
#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <stdexcept>

namespace content {

// Owns the library handles and frees them in reverse order of creation: the shaper refers to the
// face, and the face belongs to the library. The null checks matter when the EmojiRasteriser
// constructor throws halfway, since font_ is already built then and is destroyed with some handles
// unset.
struct EmojiRasteriser::Font {
  ~Font() {
    if (shaper) hb_font_destroy(shaper);
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  hb_font_t* shaper = nullptr;
};

namespace {

// The one glyph the font's substitutions make of the sequence (flags, skin tones and joined sequences included).
unsigned ShapeToGlyph(hb_font_t* shaper, const std::u32string& codePoints) {
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(codePoints.data()), static_cast<int>(codePoints.size()),
                      0, -1);
  // Fills in direction, script and language from the text; shaping needs them set.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(shaper, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
  // After shaping, `codepoint` holds a glyph index. 0 is the font's missing glyph, so it can also
  // stand for a sequence that gave several glyphs or none.
  const unsigned glyph = count == 1 ? glyphs[0].codepoint : 0;
  hb_buffer_destroy(buffer);
  if (glyph == 0) {
    throw std::runtime_error(fmt::format("the emoji font has no single glyph for {}", FormatCodePoints(codePoints)));
  }
  return glyph;
}

}  // namespace

EmojiRasteriser::EmojiRasteriser(const std::filesystem::path& font) : font_(std::make_unique<Font>()) {
  if (FT_Init_FreeType(&font_->library) != 0) throw std::runtime_error("FreeType did not start");
  if (FT_New_Face(font_->library, font.c_str(), 0, &font_->face) != 0) {
    throw std::runtime_error(fmt::format("{}: not a font FreeType can read", font.string()));
  }
  // A colour bitmap font has fixed strikes only; the largest is the sharpest to scale down from.
  if (font_->face->num_fixed_sizes < 1 || FT_Select_Size(font_->face, font_->face->num_fixed_sizes - 1) != 0) {
    throw std::runtime_error(fmt::format("{}: not a colour bitmap font", font.string()));
  }
  // Made after the strike is selected, because the shaper takes its scale from the face as it
  // stands at creation.
  font_->shaper = hb_ft_font_create_referenced(font_->face);
}

// Defined here, where Font is complete; unique_ptr cannot delete an incomplete type.
EmojiRasteriser::~EmojiRasteriser() = default;

Image EmojiRasteriser::Rasterise(const std::u32string& codePoints, int width, int height) {
  const unsigned glyph = ShapeToGlyph(font_->shaper, codePoints);
  if (FT_Load_Glyph(font_->face, glyph, FT_LOAD_COLOR) != 0 ||
      font_->face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
    throw std::runtime_error(fmt::format("the emoji font has no colour picture for {}", FormatCodePoints(codePoints)));
  }
  // FreeType's BGRA is premultiplied, byte for byte what Cairo keeps on a little-endian machine.
  const FT_Bitmap& bitmap = font_->face->glyph->bitmap;
  const int glyphWidth = static_cast<int>(bitmap.width);
  const int glyphHeight = static_cast<int>(bitmap.rows);
  cairo_surface_t* source =
      cairo_image_surface_create_for_data(bitmap.buffer, CAIRO_FORMAT_ARGB32, glyphWidth, glyphHeight, bitmap.pitch);
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cairo = cairo_create(target);
  // The smaller ratio makes both sides fit. A 100 x 50 glyph in 40 x 40 pixels gets min(0.4, 0.8)
  // = 0.4, is drawn 40 x 20 and starts at (0, 10). Translating before scaling keeps that offset in
  // target pixels.
  const double scale = std::min(static_cast<double>(width) / glyphWidth, static_cast<double>(height) / glyphHeight);
  cairo_translate(cairo, (width - glyphWidth * scale) / 2, (height - glyphHeight * scale) / 2);
  cairo_scale(cairo, scale, scale);
  cairo_set_source_surface(cairo, source, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BEST);
  cairo_paint(cairo);
  cairo_destroy(cairo);
  // Cairo may hold back drawing; the pixels may be read directly only after a flush.
  cairo_surface_flush(target);
  Image image = ImageFromPremultipliedArgb(cairo_image_surface_get_data(target), width, height,
                                           cairo_image_surface_get_stride(target));
  cairo_surface_destroy(target);
  cairo_surface_destroy(source);
  return image;
}

std::string FormatCodePoints(const std::u32string& codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) {
    // At least four digits: 0x23 becomes 0023, while 1F441 keeps its five.
    text += fmt::format("{}{:04X}", text.empty() ? "" : " ", static_cast<uint32_t>(codePoint));
  }
  return text;
}

}  // namespace content

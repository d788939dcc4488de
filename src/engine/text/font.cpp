/*
 * Wraps an opened font face, reads its metrics once in em units and answers which characters it
 * can draw.
 */
#include "engine/text/font.h"

#include "engine/text/font_face.h"

namespace engine {

FontFace::~FontFace() {
  // Both handles are released here, before the member data they read from is freed.
  if (hb != nullptr) hb_font_destroy(hb);
  if (ft != nullptr) FT_Done_Face(ft);
}

Font::Font(std::string path, std::unique_ptr<FontFace> face) : path_(std::move(path)), face_(std::move(face)) {
  isColor_ = FT_HAS_COLOR(face_->ft);
  const float unitsPerEm = static_cast<float>(hb_face_get_upem(hb_font_get_face(face_->hb)));
  hb_font_extents_t extents{};
  // Without usable extents the default metrics stay. An ascender of 800 in 1000 units becomes 0.8.
  if (hb_font_get_h_extents(face_->hb, &extents) && extents.ascender > extents.descender) {
    metrics_.ascender = static_cast<float>(extents.ascender) / unitsPerEm;
    metrics_.descender = static_cast<float>(extents.descender) / unitsPerEm;
    metrics_.lineGap = static_cast<float>(extents.line_gap) / unitsPerEm;
  }
}

Font::~Font() = default;

bool Font::HasGlyph(char32_t cp) const {
  hb_codepoint_t glyph = 0;
  // Glyph 0 is the missing-glyph box.
  return hb_font_get_nominal_glyph(face_->hb, cp, &glyph) && glyph != 0;
}

}  // namespace engine

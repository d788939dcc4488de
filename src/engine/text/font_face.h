#pragma once

// FreeType and HarfBuzz objects behind a Font; only this folder's sources include it.

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <vector>

namespace engine {

struct FontFace {
  FontFace() = default;
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();

  // Both libraries read the file from this copy, which lives as long as they do.
  std::vector<unsigned char> data;
  FT_Face ft = nullptr;
  hb_font_t* hb = nullptr;
};

}  // namespace engine

#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/text/text_shaper.h"

namespace engine {

// One line of a broken text, in em units.
struct BrokenLine {
  int glyphBegin = 0;
  int glyphEnd = 0;
  int begin = 0;  // code points on the line, trailing spaces included and a line feed left out
  int end = 0;
  float width = 0;  // without trailing spaces, which hang past the edge
  bool endsParagraph = false;
};

// Breaks at line feeds and, when maxWidth > 0, after spaces so that lines fit maxWidth; a word that is wider
// than maxWidth on its own is broken between clusters. Widths are in em.
std::vector<BrokenLine> BreakLines(std::span<const ShapedGlyph> glyphs, std::u32string_view codePoints, float maxWidth);

bool IsBreakingSpace(char32_t cp);

}  // namespace engine

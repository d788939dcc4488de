#pragma once

#include <string>
#include <vector>

#include "engine/text/font_family.h"

namespace engine {

class FontLibrary;

enum class FontWeight { Bold, ExtraBold };

// The installed fonts of the lettering, as a fall-back chain: the display face, a broad sans-serif for
// the letters it lacks, then colour emoji.
std::vector<std::string> DefaultFontChain(FontWeight weight);
// That chain opened, with the emoji scaled to sit among the letters.
FontFamily LoadDefaultFamily(FontLibrary& library, FontWeight weight);

}  // namespace engine

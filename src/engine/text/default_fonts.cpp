/*
 * Names the font files for a weight in fall-back order and opens them as a family, with the colour
 * fonts scaled down.
 */
#include "engine/text/default_fonts.h"

namespace engine {
namespace {

// Emoji pictures stand about 1.2 em tall; this brings them near the display face's line.
constexpr float kEmojiScale = 0.85f;

}  // namespace

std::vector<std::string> DefaultFontChain(FontWeight weight) {
  const char* display = weight == FontWeight::ExtraBold
                            ? "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf"
                            : "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";
  return {display, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
          "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"};
}

FontFamily LoadDefaultFamily(FontLibrary& library, FontWeight weight) {
  FontFamily family = FontFamily::Load(library, DefaultFontChain(weight));
  for (int i = 0; i < static_cast<int>(family.Fonts().size()); ++i) {
    // Asks each font whether it is colour instead of relying on its place in the chain: a file
    // that fails to load is left out, which moves the later ones down an index.
    if (family.Fonts()[i]->IsColor()) family.SetScale(i, kEmojiScale);
  }
  return family;
}

}  // namespace engine

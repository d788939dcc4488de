/*
 * Holds an ordered list of fonts with a scale for each, and picks the font that draws a given
 * character.
 */
#include "engine/text/font_family.h"

#include <algorithm>

#include "engine/text/font_library.h"

namespace engine {

FontFamily::FontFamily(std::vector<const Font*> fonts) : fonts_(std::move(fonts)) {
  // Failed loads are dropped before the scales are made, so both lists share their indices.
  std::erase(fonts_, nullptr);
  scales_.assign(fonts_.size(), 1.f);
}

void FontFamily::SetScale(int index, float scale) {
  if (index >= 0 && index < static_cast<int>(scales_.size()) && scale > 0) scales_[index] = scale;
}

FontFamily FontFamily::Load(FontLibrary& library, std::span<const std::string> paths) {
  std::vector<const Font*> fonts;
  for (const std::string& path : paths) fonts.push_back(library.Load(path));
  return FontFamily(std::move(fonts));
}

int FontFamily::FontIndexFor(char32_t cp, bool wantEmoji) const {
  const int count = static_cast<int>(fonts_.size());
  if (wantEmoji) {
    // If no colour font has the character, the search falls through to the plain order below.
    for (int i = 0; i < count; ++i) {
      if (fonts_[i]->IsColor() && fonts_[i]->HasGlyph(cp)) return i;
    }
  }
  for (int i = 0; i < count; ++i) {
    if (fonts_[i]->HasGlyph(cp)) return i;
  }
  return 0;
}

}  // namespace engine

#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/text/font.h"

namespace engine {

class FontLibrary;

// An ordered chain of fonts: each code point is drawn by the first font that has it. The first font
// sets the line metrics.
class FontFamily {
 public:
  FontFamily() = default;
  explicit FontFamily(std::vector<const Font*> fonts);
  // Opens each file through the library; files that cannot be read are left out (and logged there).
  static FontFamily Load(FontLibrary& library, std::span<const std::string> paths);

  std::span<const Font* const> Fonts() const { return fonts_; }
  bool Empty() const { return fonts_.empty(); }
  const Font& Primary() const { return *fonts_.front(); }
  // The index of the font that draws cp. With wantEmoji a colour font that has it wins; a code point no
  // font has goes to the first font, which draws its missing-glyph box.
  int FontIndexFor(char32_t cp, bool wantEmoji) const;
  // Draws one font of the chain larger or smaller than the others: colour emoji, whose pictures fill
  // more than an em, sit better among capitals at about 0.85.
  void SetScale(int index, float scale);
  float Scale(int index) const { return scales_[index]; }

 private:
  std::vector<const Font*> fonts_;
  std::vector<float> scales_;
};

}  // namespace engine

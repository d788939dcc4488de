#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "image.h"

namespace content {

// Draws emoji from a colour bitmap font, shaping each code point sequence into its one glyph.
class EmojiRasteriser {
 public:
  explicit EmojiRasteriser(const std::filesystem::path& font);
  ~EmojiRasteriser();
  EmojiRasteriser(const EmojiRasteriser&) = delete;
  EmojiRasteriser& operator=(const EmojiRasteriser&) = delete;

  // The glyph scaled to fit width x height pixels, keeping its aspect, centred. Throws when the font draws the
  // sequence as anything but one coloured glyph.
  Image Rasterise(const std::u32string& codePoints, int width, int height);

 private:
  struct Font;
  std::unique_ptr<Font> font_;
};

// "1F441 FE0F", for messages.
std::string FormatCodePoints(const std::u32string& codePoints);

}  // namespace content

#pragma once

#include <memory>
#include <string>

namespace engine {

struct FontFace;

// Vertical metrics in em: multiply by the font size for layout units. Descender is negative.
struct FontMetrics {
  float ascender = 0.8f;
  float descender = -0.2f;
  float lineGap = 0;
};

// One font file, ready to shape and rasterise. Made and owned by a FontLibrary.
class Font {
 public:
  Font(std::string path, std::unique_ptr<FontFace> face);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  const std::string& Path() const { return path_; }
  bool HasGlyph(char32_t cp) const;
  // A font of colour bitmaps (emoji): drawn as pictures, never outlined.
  bool IsColor() const { return isColor_; }
  const FontMetrics& Metrics() const { return metrics_; }
  FontFace& Face() const { return *face_; }

 private:
  std::string path_;
  std::unique_ptr<FontFace> face_;
  FontMetrics metrics_;
  bool isColor_ = false;
};

}  // namespace engine

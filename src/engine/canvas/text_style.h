#pragma once

#include "engine/canvas/canvas_geometry.h"

namespace engine {

// How a text run is set inside its rectangle. With bestFit the font size is the largest from minFontSize to
// maxFontSize at which the text fits the rectangle (fontSize is then ignored). richText reads markup in the
// text: colour spans and links.
struct TextStyle {
  float fontSize = 32;
  float lineSpacing = 1;
  Alignment alignment = Alignment::UpperLeft;
  bool wrap = true;
  bool bestFit = false;
  float minFontSize = 10;
  float maxFontSize = 32;
  bool richText = true;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine

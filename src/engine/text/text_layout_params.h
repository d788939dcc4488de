#pragma once

#include <glm/vec2.hpp>

#include "engine/text/text_types.h"

namespace engine {

// How a text is fitted into its box. Layout space has y up, with the box from (0, 0) to box.
struct TextLayoutParams {
  // Width and height; a side of 0 or less is unbounded (no wrapping, or no height to fit).
  glm::vec2 box{0, 0};
  float fontSize = 32;
  // A multiple of the first font's natural line height.
  float lineSpacing = 1;
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  TextWrap wrap = TextWrap::Wrap;
  // When set, fontSize is ignored: the size is the largest of minFontSize, minFontSize + 1, ... and
  // maxFontSize at which the text fits the box, or minFontSize when none does.
  bool shrinkToFit = false;
  float minFontSize = 10;
  float maxFontSize = 32;
};

}  // namespace engine

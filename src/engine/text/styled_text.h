#pragma once

#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A link span: code points [begin, end) of the shown text open the link id.
struct TextLink {
  std::string id;
  int begin = 0;
  int end = 0;
};

// Text to show, with its colour and link spans resolved per code point.
//
// Markup, read by ParseMarkup:
//   <color=#RRGGBB>...</color> or <color=#RRGGBBAA>...</color>   colour spans, which nest
//   <link=ID>...</link>                                          a link; ID runs to the '>'
// Anything else, a lone '<' or an unknown or malformed tag included, is shown as written; unclosed
// spans run to the end.
struct StyledText {
  std::u32string codePoints;
  std::vector<int> colorOf;  // per code point: index into colors, or -1 for the text's own colour
  std::vector<glm::vec4> colors;
  std::vector<int> linkOf;  // per code point: index into links, or -1
  std::vector<TextLink> links;
};

StyledText ParseMarkup(std::string_view utf8);
StyledText PlainText(std::string_view utf8);
// Markup that ParseMarkup reads back as the same code points, colours and links: each link one span, its colours
// inside it. A shown '<' that reads as a tag is not escaped, as the markup has no way to.
std::string WriteMarkup(const StyledText& styled);

}  // namespace engine

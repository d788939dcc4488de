/*
 * Converts between markup and a StyledText, whose code points carry parallel indices into lists of
 * colours and links. Reading is a single pass that either applies a tag, changing the current
 * colour or link, or appends one code point stamped with both. Writing walks the code points and
 * emits tags wherever those indices change, with colours kept inside links.
 */
#include "engine/text/styled_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/text/utf8.h"

namespace engine {
namespace {

// Six digits get an opaque alpha byte appended, so both forms unpack alike: #FF8000 becomes
// 0xFF8000FF, which gives 1, 128/255, 0 and 1.
std::optional<glm::vec4> ParseHexColor(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // from_chars stops at the first character that is not a hex digit without reporting an error, so
  // the end must be checked too.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (text.size() == 6) value = (value << 8) | 0xFF;
  const auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.f; };
  return glm::vec4(channel(24), channel(16), channel(8), channel(0));
}

// Tags are ASCII; a tag with anything else in it is not markup.
std::optional<std::string> TagText(std::u32string_view tag) {
  std::string text;
  for (char32_t cp : tag) {
    if (cp >= 0x80 || cp == '<') return std::nullopt;
    text.push_back(static_cast<char>(cp));
  }
  return text;
}

class MarkupReader {
 public:
  explicit MarkupReader(std::u32string source) : source_(std::move(source)) {}

  // Can be called once, as it moves the result out.
  StyledText Read() {
    size_t at = 0;
    while (at < source_.size()) {
      if (source_[at] == '<') {
        const size_t close = source_.find('>', at);
        if (close != std::u32string::npos && ApplyTag(std::u32string_view(source_).substr(at + 1, close - at - 1))) {
          at = close + 1;
          continue;
        }
      }
      // A rejected '<' is shown alone and reading resumes right after it, so a real tag further
      // on, even before the same '>', is still found.
      Append(source_[at++]);
    }
    CloseLink();
    return std::move(result_);
  }

 private:
  bool ApplyTag(std::u32string_view tag) {
    const std::optional<std::string> text = TagText(tag);
    if (!text) return false;
    if (text->starts_with("color=")) {
      const std::optional<glm::vec4> color = ParseHexColor(std::string_view(*text).substr(6));
      if (!color) return false;
      result_.colors.push_back(*color);
      // The stack holds indices into colors, so a closing tag brings back the enclosing colour
      // while the entry stays for the code points that use it.
      colorStack_.push_back(static_cast<int>(result_.colors.size()) - 1);
      return true;
    }
    if (*text == "/color") {
      if (colorStack_.empty()) return false;
      colorStack_.pop_back();
      return true;
    }
    if (text->starts_with("link=") && text->size() > 5) {
      // Links do not nest: a new one ends the one before it.
      CloseLink();
      result_.links.push_back({text->substr(5), Count(), Count()});
      openLink_ = static_cast<int>(result_.links.size()) - 1;
      return true;
    }
    if (*text == "/link") {
      if (openLink_ < 0) return false;
      CloseLink();
      return true;
    }
    return false;
  }

  void Append(char32_t cp) {
    result_.codePoints.push_back(cp);
    result_.colorOf.push_back(colorStack_.empty() ? -1 : colorStack_.back());
    result_.linkOf.push_back(openLink_);
  }

  void CloseLink() {
    if (openLink_ >= 0) result_.links[openLink_].end = Count();
    openLink_ = -1;
  }

  int Count() const { return static_cast<int>(result_.codePoints.size()); }

  std::u32string source_;
  StyledText result_;
  std::vector<int> colorStack_;
  int openLink_ = -1;
};

std::string HexColor(glm::vec4 color) {
  // Rounding to the nearest byte returns the exact digits of a colour that ParseHexColor read; 0.5
  // becomes 127.5, then 128, written as 80.
  const auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex = "#";
  for (float channel : {color.r, color.g, color.b, color.a}) {
    const unsigned value = byte(channel);
    hex.push_back(kDigits[value >> 4]);
    hex.push_back(kDigits[value & 15]);
  }
  return hex;
}

}  // namespace

StyledText ParseMarkup(std::string_view utf8) { return MarkupReader(DecodeUtf8(utf8)).Read(); }

std::string WriteMarkup(const StyledText& styled) {
  std::u32string out;
  int link = -1;
  int color = -1;
  const auto add = [&out](std::string_view ascii) { out.append(ascii.begin(), ascii.end()); };
  const auto closeColor = [&] {
    if (color >= 0) add("</color>");
    color = -1;
  };
  for (std::size_t i = 0; i < styled.codePoints.size(); ++i) {
    const int wantLink = i < styled.linkOf.size() ? styled.linkOf[i] : -1;
    const int wantColor = i < styled.colorOf.size() ? styled.colorOf[i] : -1;
    if (wantLink != link) {
      // The colour must close before the link tag changes or the spans would cross; it is then
      // reopened below. Red text "ab" with only "b" in a link is written as a red span for "a",
      // then the link holding a second red span for "b".
      closeColor();
      if (link >= 0) add("</link>");
      link = wantLink;
      if (link >= 0) add("<link=" + styled.links[static_cast<std::size_t>(link)].id + ">");
    }
    if (wantColor != color) {
      closeColor();
      color = wantColor;
      if (color >= 0) add("<color=" + HexColor(styled.colors[static_cast<std::size_t>(color)]) + ">");
    }
    out.push_back(styled.codePoints[i]);
  }
  closeColor();
  if (link >= 0) add("</link>");
  return EncodeUtf8(out);
}

StyledText PlainText(std::string_view utf8) {
  StyledText result;
  result.codePoints = DecodeUtf8(utf8);
  // Both index lists must be as long as the text, since TextLayout reads linkOf without a bounds
  // check.
  result.colorOf.assign(result.codePoints.size(), -1);
  result.linkOf.assign(result.codePoints.size(), -1);
  return result;
}

}  // namespace engine

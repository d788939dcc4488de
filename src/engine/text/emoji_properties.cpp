/*
 * Classifies single code points, for choosing between the colour and the text form of a character
 * and for keeping a cluster in one font. The functions hold no state and test against constant
 * ranges. HasEmojiPresentation looks at the character itself, while the others look at one that
 * comes after it.
 */
#include "engine/text/emoji_properties.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kTextSelector = 0xFE0E;
constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;

using Range = std::pair<char32_t, char32_t>;

// Default-emoji code points below the pictograph planes, from the Unicode emoji data.
constexpr std::array kBasicPlaneEmoji = {
    Range{0x231A, 0x231B}, Range{0x23E9, 0x23EC}, Range{0x23F0, 0x23F0}, Range{0x23F3, 0x23F3}, Range{0x25FD, 0x25FE},
    Range{0x2614, 0x2615}, Range{0x2648, 0x2653}, Range{0x267F, 0x267F}, Range{0x2693, 0x2693}, Range{0x26A1, 0x26A1},
    Range{0x26AA, 0x26AB}, Range{0x26BD, 0x26BE}, Range{0x26C4, 0x26C5}, Range{0x26CE, 0x26CE}, Range{0x26D4, 0x26D4},
    Range{0x26EA, 0x26EA}, Range{0x26F2, 0x26F3}, Range{0x26F5, 0x26F5}, Range{0x26FA, 0x26FA}, Range{0x26FD, 0x26FD},
    Range{0x2705, 0x2705}, Range{0x270A, 0x270B}, Range{0x2728, 0x2728}, Range{0x274C, 0x274C}, Range{0x274E, 0x274E},
    Range{0x2753, 0x2755}, Range{0x2757, 0x2757}, Range{0x2795, 0x2797}, Range{0x27B0, 0x27B0}, Range{0x27BF, 0x27BF},
    Range{0x2B1B, 0x2B1C}, Range{0x2B50, 0x2B50}, Range{0x2B55, 0x2B55}};

// Both ends count, so a lone code point is a range with equal ends.
bool InRanges(char32_t cp, const auto& ranges) {
  return std::any_of(ranges.begin(), ranges.end(), [cp](Range r) { return cp >= r.first && cp <= r.second; });
}

}  // namespace

bool HasEmojiPresentation(char32_t cp) {
  // The whole span counts as emoji except the skin tones, which modify the character before them:
  // 0x1F600 gives true, 0x1F3FB false.
  if (cp >= 0x1F000 && cp <= 0x1FAFF) return !(cp >= 0x1F3FB && cp <= 0x1F3FF);
  return InRanges(cp, kBasicPlaneEmoji);
}

bool ExtendsCluster(char32_t cp) {
  // The range from 0xFE00 holds both variation selectors, and the one from 0x20D0 holds the keycap
  // mark.
  static constexpr std::array kExtenders = {
      Range{0x0300, 0x036F},   Range{0x1AB0, 0x1AFF},   Range{0x1DC0, 0x1DFF},
      Range{0x20D0, 0x20FF},   Range{0xFE00, 0xFE0F},   Range{0xFE20, 0xFE2F},
      Range{0x1F3FB, 0x1F3FF}, Range{0xE0020, 0xE007F}, Range{kZeroWidthJoiner, kZeroWidthJoiner}};
  return InRanges(cp, kExtenders);
}

bool RequestsEmojiForm(char32_t next) {
  // This lets a character without a default emoji form, such as a digit before a keycap mark,
  // still ask for the colour font.
  return next == kEmojiSelector || next == kKeycap || (next >= 0x1F3FB && next <= 0x1F3FF) || next == kZeroWidthJoiner;
}

bool RequestsTextForm(char32_t next) { return next == kTextSelector; }

}  // namespace engine

/*
 * Judges a typed name first against the forbidden words, then against spacing, special characters
 * and length. Names and words are decoded from UTF-8 to code points, and a name is compared in two
 * forms: low, in lower case with its spaces and separators kept, and n, the same without them. A
 * word found in n but not in low was split by separators.
 */
#include "game/meta/profile/name_rules.h"

#include <regex>

namespace game::name_rules {
namespace {

// The 24 characters of the text and the grave accent.
constexpr std::u32string_view kSpecial = U"/#;!%^&*()_-+={}[]|\\?><~`";

// The lead byte tells how many bytes follow, and 0x3F >> extra masks off its length bits: C3 A9
// has one following byte, so 3 << 6 | 0x29 gives U+00E9. A sequence cut short by the end of the
// text keeps the bits gathered so far.
std::u32string Decode(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
    char32_t code = extra == 0 ? byte : byte & (0x3F >> extra);
    std::size_t j = i + 1;
    for (; extra > 0 && j < text.size(); --extra, ++j)
      code = (code << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
    out.push_back(code);
    i = j;
  }
  return out;
}

char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c; }

std::u32string LowerCase(std::u32string text) {
  for (char32_t& c : text) c = Lower(c);
  return text;
}

// Without , / ' and spaces, in lower case.
std::u32string Normalise(const std::u32string& text) {
  std::u32string out;
  for (char32_t c : text) {
    if (c != U',' && c != U'/' && c != U'\'' && c != U' ') out.push_back(Lower(c));
  }
  return out;
}

bool StartsWith(const std::u32string& text, const std::u32string& part) { return text.starts_with(part); }
bool EndsWith(const std::u32string& text, const std::u32string& part) { return text.ends_with(part); }

// Where the word begins in low when spaces are skipped: a run of characters that is the beginning of the word
// grows, a character that breaks it drops the run, and the run's start counts once it spells the whole word.
std::size_t SpacedPosition(const std::u32string& low, const std::u32string& word) {
  std::size_t start = 0;
  std::size_t gathered = 0;
  for (std::size_t i = 0; i < low.size(); ++i) {
    if (low[i] == U' ') continue;
    if (low[i] == word[gathered]) {
      if (gathered == 0) start = i;
      if (++gathered == word.size()) return start;
    } else {
      gathered = 0;
    }
  }
  // Also the answer for no match: no space can precede position 0, so the test for a word between
  // spaces in ForbiddenBy then fails.
  return 0;
}

bool IsSpaceAt(const std::u32string& text, std::size_t position, bool before) {
  if (before) return position > 0 && text[position - 1] == U' ';
  return position < text.size() && text[position] == U' ';
}

// A word inside a longer one is let through unless it begins or ends the name, stands between
// spaces or was split by separators. For the word "cat", "category" is forbidden by its start and
// "educ,ated" because only n contains the word, while "educated" passes. Both low and word must be
// non-empty.
bool ForbiddenBy(const std::u32string& n, const std::u32string& low, const std::u32string& word) {
  if (n.find(word) == std::u32string::npos) return false;
  if (low.front() == word.front() && StartsWith(n, word)) return true;
  if (low.back() == word.back() && EndsWith(n, word)) return true;
  const std::size_t p = SpacedPosition(low, word);
  if (IsSpaceAt(low, p, true) && IsSpaceAt(low, p + word.size(), false)) return true;
  return low.find(word) == std::u32string::npos;
}

std::size_t Utf16Length(const std::u32string& text) {
  std::size_t length = 0;
  for (char32_t c : text) length += c > 0xFFFF ? 2 : 1;
  return length;
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) {
  // The two-character breaks come first so that a pair counts as one break: "a\r\nb" gives two
  // lines, not three.
  static const std::regex kLineSplit("\r\n|\n\r|\n|\r");
  const std::string whole(text);
  std::vector<std::string> lines;
  std::sregex_token_iterator it(whole.begin(), whole.end(), kLineSplit, -1);
  for (; it != std::sregex_token_iterator(); ++it) lines.push_back(*it);
  // A text that ends with a line break has an empty last line.
  if (!whole.empty() && (whole.back() == '\n' || whole.back() == '\r')) lines.emplace_back();
  return lines;
}

bool IsForbidden(std::string_view name, const std::vector<std::string>& forbiddenLines) {
  const std::u32string low = LowerCase(Decode(name));
  const std::u32string n = Normalise(low);
  if (low.empty()) return false;
  for (const std::string& line : forbiddenLines) {
    const std::u32string word = Normalise(Decode(line));
    // A blank line would otherwise be found in every name, and ForbiddenBy reads the word's first
    // character.
    if (word.empty()) continue;
    if (ForbiddenBy(n, low, word)) return true;
  }
  return false;
}

Verdict Check(std::string_view name, const std::vector<std::string>& forbiddenLines, int minLength, int maxLength) {
  if (name.empty()) return Verdict::Refused;
  // The words are tried before the other rules, so a listed "cat" with a minimum of 4 is reported
  // as Forbidden, not as Refused for its length.
  if (IsForbidden(name, forbiddenLines)) return Verdict::Forbidden;
  const std::u32string text = Decode(name);
  if (text.front() == U' ' || text.back() == U' ') return Verdict::Refused;
  for (char32_t c : text) {
    if (kSpecial.find(c) != std::u32string_view::npos) return Verdict::Refused;
  }
  // A character above U+FFFF, such as an emoji, counts as two units here; both limits are
  // inclusive.
  const std::size_t length = Utf16Length(text);
  if (length < static_cast<std::size_t>(minLength) || length > static_cast<std::size_t>(maxLength)) {
    return Verdict::Refused;
  }
  return Verdict::Accepted;
}

}  // namespace game::name_rules

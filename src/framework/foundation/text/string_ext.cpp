/*
 * Looks up localisation terms, draws random codes, checks e-mail addresses and rewrites the case
 * and spacing of text. Lookups go to the engine's localisation service and random letters to its
 * generator; the only state kept here is the compiled e-mail pattern. Letter tests know ASCII
 * only, so bytes of other characters pass through the case rewrites unchanged.
 */
#include "framework/foundation/text/string_ext.h"

#include <regex>

#include "engine/core/random.h"
#include "engine/locale/localization.h"

namespace orvix::StringExt {
namespace {

// Longer texts are no address; the limit also keeps the pattern's backtracking off very long input.
constexpr std::size_t kLongestEmail = 320;

// Compiled on the first call and reused, as building a regex costs far more than one short match.
const std::regex& EmailPattern() {
  static const std::regex pattern(kTheEmailPattern.begin(), kTheEmailPattern.end(), std::regex::ECMAScript);
  return pattern;
}

std::string RandomText(int length, std::string_view alphabet) {
  std::string text;
  // One draw per character; a length of zero or less draws nothing and gives an empty text.
  for (int i = 0; i < length; ++i) {
    text += alphabet[static_cast<std::size_t>(engine::random::Range(0, static_cast<int>(alphabet.size())))];
  }
  return text;
}

std::string TranslatedOrTerm(std::string_view term, std::string translation) {
  // An empty translation counts as none, so the term itself is shown.
  return translation.empty() ? std::string(term) : translation;
}

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsLetter(char c) { return IsUpper(c) || IsLower(c); }
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string TitleCaseWord(std::string_view word) {
  bool anyLower = std::ranges::any_of(word, IsLower);
  bool anyLetter = std::ranges::any_of(word, IsLetter);
  // Keeps words such as "VIP" as written; a single lower-case letter is enough to have the whole
  // word recased, so "vIP" becomes "Vip".
  if (anyLetter && !anyLower) return std::string(word);
  std::string titled(word);
  bool first = true;
  for (char& c : titled) {
    // Other characters do not use up the first-letter slot: "3rd" becomes "3Rd".
    if (!IsLetter(c)) continue;
    c = first ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
              : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    first = false;
  }
  return titled;
}

}  // namespace

std::string ToLocalized(std::string_view keyStr, bool fixForRTL) {
  (void)fixForRTL;
  if (!keyStr.starts_with(kTermPrefix)) return std::string(keyStr);
  return TranslatedOrTerm(keyStr, engine::Localization::Get().Translate(keyStr));
}

std::string ToLocalized(std::string_view keyStr, bool fixForRTL, std::string_view overrideLanguage) {
  (void)fixForRTL;
  if (!keyStr.starts_with(kTermPrefix)) return std::string(keyStr);
  return TranslatedOrTerm(keyStr, engine::Localization::Get().TranslateIn(overrideLanguage, keyStr));
}

bool ValidateEmail(std::string_view email) {
  // The length is tested first, so the regex never sees an oversized text.
  if (email.empty() || email.size() > kLongestEmail) return false;
  return std::regex_match(email.begin(), email.end(), EmailPattern());
}

std::string RandomAlphabet(int length) { return RandomText(length, kTextChars); }
std::string RandomAlphabetWithNumber(int length) { return RandomText(length, kFullChars); }

std::string RemoveSpace(std::string_view str) {
  std::string kept;
  for (char c : str) {
    if (c != ' ') kept += c;
  }
  return kept;
}

std::string ToTitleCase(std::string_view input) {
  std::string titled;
  std::size_t start = 0;
  while (true) {
    std::size_t space = input.find(' ', start);
    // For the last word space is npos, and substr cuts the oversized count at the end of the
    // input. Two spaces in a row yield an empty word, which keeps both.
    titled += TitleCaseWord(input.substr(start, space - start));
    if (space == std::string_view::npos) break;
    titled += ' ';
    start = space + 1;
  }
  return titled;
}

std::string SplitTitleCase(std::string_view input) {
  std::string split;
  for (char c : input) {
    // Each capital gets its own space, so "ABC" gives "A B C", and a space already there is
    // doubled: "Lucky Box" comes out with two.
    if (IsUpper(c)) split += ' ';
    split += c;
  }
  std::size_t first = 0;
  while (first < split.size() && IsWhite(split[first])) ++first;
  std::size_t last = split.size();
  while (last > first && IsWhite(split[last - 1])) --last;
  return split.substr(first, last - first);
}

}  // namespace orvix::StringExt

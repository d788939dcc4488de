#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

// Text helpers: localisation terms, random codes, e-mail checks and small rewrites.
namespace orvix::StringExt {

// Localisation terms begin with this; no other text is looked up.
inline constexpr std::string_view kTermPrefix = "TXT_";
inline constexpr std::string_view kFullChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
inline constexpr std::string_view kTextChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr std::string_view kTheEmailPattern =
    R"(^[\w!#$%&'*+\-/=?\^_`{|}~]+(\.[\w!#$%&'*+\-/=?\^_`{|}~]+)*@((([\-\w]+\.)+[a-zA-Z]{2,4})|(([0-9]{1,3}\.){3}[0-9]{1,3}))$)";

// The translation of a term in the current language (or overrideLanguage), with no parameters filled; a text
// that is not a term comes back unchanged, and so does a term without a translation. The engine's languages all
// read left to right, so there is nothing for fixForRTL to turn.
std::string ToLocalized(std::string_view keyStr, bool fixForRTL);
std::string ToLocalized(std::string_view keyStr, bool fixForRTL, std::string_view overrideLanguage);

// Whether the whole text is an e-mail address: dotted runs of word characters and symbols, "@", then dotted
// labels ending in 2 to 4 letters or four numbers of up to 3 digits. Word characters are ASCII letters, digits
// and '_'.
bool ValidateEmail(std::string_view email);

// length characters drawn uniformly from kTextChars, or from kFullChars, with the game's generator.
std::string RandomAlphabet(int length);
std::string RandomAlphabetWithNumber(int length);

// Drops every space (U+0020); other white space stays.
std::string RemoveSpace(std::string_view str);

// Each "{0}", "{1}", ... replaced by the text of that argument; "{{" and "}}" stand for braces. A malformed
// placeholder, or one past the arguments, throws fmt::format_error.
template <typename... Objects>
std::string Format(std::string_view str, const Objects&... objects) {
  return fmt::vformat(str, fmt::make_format_args(objects...));
}

// Each space-separated word with its first letter in capitals and the rest in small letters; a word written wholly
// in capitals stays as it is. Empty words between spaces are kept.
std::string ToTitleCase(std::string_view input);

// A space before every capital A to Z, then white space trimmed from both ends: "LuckyBox" gives "Lucky Box".
std::string SplitTitleCase(std::string_view input);

}  // namespace orvix::StringExt

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// What a typed display name is checked against: its length, spacing and special characters, and the designer's
// list of forbidden words, which also catches a word hidden by spaces or the characters , / '.
namespace name_rules {

enum class Verdict { Accepted, Forbidden, Refused };

// The lines of a text split at "\r\n", "\n\r", "\n" or "\r".
std::vector<std::string> SplitLines(std::string_view text);
bool IsForbidden(std::string_view name, const std::vector<std::string>& forbiddenLines);
// Length counted in UTF-16 units, from minLength to maxLength.
Verdict Check(std::string_view name, const std::vector<std::string>& forbiddenLines, int minLength, int maxLength);

}  // namespace name_rules
}  // namespace game

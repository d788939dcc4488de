#pragma once

#include <string>
#include <string_view>

namespace orvix {

// A UTF-8 text as a JSON string that servers of any make read back alike: the quotation mark, the backslash and
// the five short control escapes (\b \f \n \r \t) are escaped by letter, and every other character outside the
// printable ASCII range as \u with four lower-case hexadecimal digits (a pair of them beyond the 16-bit range).
// A byte that is not part of valid UTF-8 is written as the replacement character.
std::string QuoteJson(std::string_view text);

}  // namespace orvix

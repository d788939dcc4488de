#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Values for the {NAME} placeholders of a term's text: Translate("TXT_LEVEL", {{"Level", "12"}}).
using TermParameters = std::map<std::string, std::string, std::less<>>;

// Puts each parameter's value in place of its {NAME}. A placeholder without a value, and braces around anything
// but a name (letters, digits, '_' and '-'), stay as written; inserted values are not searched again.
std::string FillParameters(std::string_view text, const TermParameters& parameters);

}  // namespace engine

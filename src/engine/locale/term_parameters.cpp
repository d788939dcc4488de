#include "engine/locale/term_parameters.h"

namespace engine {
namespace {

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// The length of the placeholder's name when text starts with "{NAME}", else 0.
std::size_t PlaceholderNameLength(std::string_view text) {
  std::size_t length = 1;
  while (length < text.size() && IsNameCharacter(text[length])) ++length;
  if (length == 1 || length >= text.size() || text[length] != '}') return 0;
  return length - 1;
}

}  // namespace

std::string FillParameters(std::string_view text, const TermParameters& parameters) {
  if (parameters.empty()) return std::string(text);
  std::string filled;
  filled.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t brace = text.find('{'); brace != std::string_view::npos; brace = text.find('{', start)) {
    std::size_t nameLength = PlaceholderNameLength(text.substr(brace));
    auto value = nameLength ? parameters.find(text.substr(brace + 1, nameLength)) : parameters.end();
    if (value == parameters.end()) {
      filled.append(text.substr(start, brace + 1 - start));
      start = brace + 1;
      continue;
    }
    filled.append(text.substr(start, brace - start));
    filled.append(value->second);
    start = brace + nameLength + 2;
  }
  filled.append(text.substr(start));
  return filled;
}

}  // namespace engine

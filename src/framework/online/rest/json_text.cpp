/*
 * Turns UTF-8 text into a quoted JSON string of plain ASCII, one decoded character at a time.
 */
#include "framework/online/rest/json_text.h"

#include "engine/text/utf8.h"

namespace orvix {
namespace {

void AppendUnicodeEscape(std::string& out, char32_t unit) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += "\\u";
  // Takes four bits at a time from the top, so 0xe9 becomes 00e9.
  for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kDigits[(unit >> shift) & 0xf]);
}

void AppendEscaped(std::string& out, char32_t c) {
  switch (c) {
    case U'"': out += "\\\""; return;
    case U'\\': out += "\\\\"; return;
    case U'\b': out += "\\b"; return;
    case U'\f': out += "\\f"; return;
    case U'\n': out += "\\n"; return;
    case U'\r': out += "\\r"; return;
    case U'\t': out += "\\t"; return;
    default: break;
  }
  // The quotation mark and backslash lie in this range too, so the switch must handle them first.
  if (c >= 32 && c <= 126) {
    out.push_back(static_cast<char>(c));
  } else if (c > 0xffff) {
    char32_t offset = c - 0x10000;
    AppendUnicodeEscape(out, 0xd800 + (offset >> 10));
    AppendUnicodeEscape(out, 0xdc00 + (offset & 0x3ff));
  } else {
    AppendUnicodeEscape(out, c);
  }
}

}  // namespace

std::string QuoteJson(std::string_view text) {
  std::string out = "\"";
  for (char32_t c : engine::DecodeUtf8(text)) AppendEscaped(out, c);
  out.push_back('"');
  return out;
}

}  // namespace orvix

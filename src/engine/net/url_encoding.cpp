#include "engine/net/url_encoding.h"

namespace engine {
namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (unsigned char c : text) {
    if (IsUnreserved(c)) {
      encoded.push_back(static_cast<char>(c));
    } else {
      encoded.push_back('%');
      encoded.push_back(kDigits[c >> 4]);
      encoded.push_back(kDigits[c & 0x0f]);
    }
  }
  return encoded;
}

std::string EncodeFields(const HttpFields& fields) {
  std::string encoded;
  for (const auto& [name, value] : fields) {
    if (!encoded.empty()) encoded.push_back('&');
    encoded += PercentEncode(name);
    encoded.push_back('=');
    encoded += PercentEncode(value);
  }
  return encoded;
}

std::string AppendQuery(std::string_view url, const HttpFields& query) {
  std::string result(url);
  if (query.empty()) return result;
  std::size_t mark = result.find('?');
  if (mark == std::string::npos) {
    result.push_back('?');
  } else if (mark + 1 != result.size() && result.back() != '&') {
    result.push_back('&');
  }
  return result + EncodeFields(query);
}

}  // namespace engine

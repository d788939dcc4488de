#include "framework/promotion/web_address.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/device/link_opener.h"

namespace orvix {
namespace {

// `start` must be in lower case, for only `text` is lowered. The size test comes first so that
// std::equal does not read past the end of `text`.
bool StartsWithNoCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && std::equal(start.begin(), start.end(), text.begin(), [](char lower, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == lower;
         });
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (StartsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  // A host, and no spaces or control characters anywhere.
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
  // Read as unsigned, bytes from 0x80 up count as large values, not as negative ones below 0x20.
  return std::ranges::none_of(url, [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
}

void OpenWebAddress(std::string_view url) {
  if (!IsWebAddress(url)) {
    engine::LogWarning("Not opened, not a web address: \"{}\"", url);
    return;
  }
  engine::OpenLink(url);
}

}  // namespace orvix

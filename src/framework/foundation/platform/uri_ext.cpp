#include "framework/foundation/platform/uri_ext.h"

#include <stdexcept>
#include <vector>

namespace orvix::UriExt {
namespace {

// The query of a link, without the fragment; empty when there is none.
std::string_view QueryOf(std::string_view uri) {
  std::size_t fragment = uri.find('#');
  if (fragment != std::string_view::npos) uri = uri.substr(0, fragment);
  std::size_t question = uri.find('?');
  return question == std::string_view::npos ? std::string_view() : uri.substr(question);
}

std::vector<std::string_view> SplitPieces(std::string_view query) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (start <= query.size()) {
    std::size_t end = query.find_first_of("&;", start);
    if (end == std::string_view::npos) end = query.size();
    if (end > start) pieces.push_back(query.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

}  // namespace

engine::OrderedMap<std::string, std::string> DecodeQueryParameters(std::optional<std::string_view> uri) {
  if (!uri) throw std::invalid_argument("Value cannot be null: uri");
  engine::OrderedMap<std::string, std::string> parameters;
  std::string_view query = QueryOf(*uri);
  query.remove_prefix(std::min(query.find_first_not_of('?'), query.size()));
  for (std::string_view piece : SplitPieces(query)) {
    // Only the first "=" separates: a value may hold more of them (a Base64 id, say).
    std::size_t equals = piece.find('=');
    std::string_view name = piece.substr(0, equals);
    std::string_view value = equals == std::string_view::npos ? std::string_view() : piece.substr(equals + 1);
    if (name.empty()) continue;
    std::string key(name);
    if (std::string* joined = parameters.Find(key)) {
      joined->append(",").append(value);
    } else {
      parameters.Set(key, std::string(value));
    }
  }
  return parameters;
}

}  // namespace orvix::UriExt

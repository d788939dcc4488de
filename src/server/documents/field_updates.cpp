/*
 * Walks a dotted path down a JSON value, creating maps as it goes, and puts the new value at the
 * end. An error can leave maps already made, as in "a..b", where `a` is turned into a map before
 * the empty name is found, so callers should work on a copy.
 */
#include "server/documents/field_updates.h"

#include "server/server_context.h"

namespace server {

void ApplyFieldUpdate(nlohmann::ordered_json& fields, const std::string& dottedPath, nlohmann::ordered_json value) {
  nlohmann::ordered_json* member = &fields;
  std::size_t start = 0;
  int depth = 0;
  while (true) {
    std::size_t end = dottedPath.find('.', start);
    std::string name = dottedPath.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Limits a path to 32 names, and with it the nesting one update can create.
    if (name.empty() || ++depth > 32) {
      throw RequestError(400, error_code::kInvalidArgument, "an update's path has an empty or too deep member");
    }
    // A non-map on the way is discarded: "a.b" set to 1 on {"a": 5} gives {"a": {"b": 1}}. The
    // next line's [] adds a missing name as null, which the following round turns into a map.
    if (!member->is_object()) *member = nlohmann::ordered_json::object();
    member = &(*member)[name];
    if (end == std::string::npos) break;
    start = end + 1;
  }
  *member = std::move(value);
}

}  // namespace server

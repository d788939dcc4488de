#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace server {

// Sets member "a.b.c" of a document's fields (member c of map b inside field a) to `value`, making the maps on
// the way where they are missing or hold something else. A RequestError (400) for an empty segment.
void ApplyFieldUpdate(nlohmann::ordered_json& fields, const std::string& dottedPath, nlohmann::ordered_json value);

}  // namespace server

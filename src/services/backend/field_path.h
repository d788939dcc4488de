#pragma once

#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace services {

// Sets the member at a dotted path ("a.b.c": member c of map b inside field a) of a document's fields, making
// the maps on the way and replacing what is not a map; a path with an empty part is an invalid_argument.
void SetFieldPath(engine::Value& fields, std::string_view path, engine::Value value);

// True when `path` lies beneath `parent` ("a.b" beneath "a"), not when they are equal.
bool IsBeneath(std::string_view path, std::string_view parent);

}  // namespace services

#pragma once

#include <string_view>

#include "engine/core/value.h"

namespace engine::content {

// A content file's JSON; throws LoadError naming the file, and the line and column of a syntax fault.
Value ReadJson(std::string_view relativePath);

}  // namespace engine::content

#pragma once

#include <filesystem>

#include "engine/core/safe_file.h"
#include "engine/core/value.h"

namespace services::http {

// A JSON file of the data folder: none (a null value) when it is missing; unreadable, a warning and none.
engine::Value ReadJsonFile(const std::filesystem::path& path);
// Replaced safely; a failure is a warning, so that the game plays on with what it holds in memory.
void WriteJsonFile(const std::filesystem::path& path, const engine::Value& value,
                   engine::FileAccess access = engine::FileAccess::Shared);

}  // namespace services::http

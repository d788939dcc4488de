#pragma once

#include <filesystem>

#include "atlas_builder.h"

namespace content {

// Writes NAME.png and NAME.json into the folder; throws std::runtime_error when a file cannot be written.
void WriteAtlas(const BuiltAtlas& atlas, const std::filesystem::path& folder);

}  // namespace content

#pragma once

#include <filesystem>

namespace engine {

// The folder that holds the running program, wherever it was started from. Throws std::filesystem::filesystem_error
// when the system cannot tell.
std::filesystem::path ProgramFolder();

}  // namespace engine

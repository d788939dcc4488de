#pragma once

#include <filesystem>
#include <vector>

namespace engine::content {

// The content roots of a program in the build: the overlays given with --content, searched in the order given,
// then the source content (bin/../content, a link to the source folder) and the built content (bin/../built:
// atlases, sounds). Pass the result to SetRoots.
std::vector<std::filesystem::path> StandardRoots(const std::filesystem::path& programFolder,
                                                 std::vector<std::filesystem::path> overlays = {});

}  // namespace engine::content

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where content comes from: folders searched in order, so that an overlay (a test's content, a designer's
// experiment) hides files of the same relative path below it. Built content (atlases, sounds) is one more folder.
namespace content {

void SetRoots(std::vector<std::filesystem::path> roots);
const std::vector<std::filesystem::path>& Roots();
// The first existing file of that relative path; none when no root has it or the path leaves the roots.
std::optional<std::filesystem::path> Find(std::string_view relativePath);
std::optional<std::string> ReadText(std::string_view relativePath);
// Relative paths of the files directly in a folder, across all roots, each once, sorted.
std::vector<std::string> List(std::string_view relativeFolder, std::string_view extension);

}  // namespace content
}  // namespace engine

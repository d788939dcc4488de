/*
 * Resolves relative content paths against a process-wide, ordered list of roots. Find takes the
 * first root that has the file and ReadText reads what Find returns, while List merges one folder
 * from all roots. Until SetRoots runs the list is empty, so lookups find nothing.
 */
#include "engine/assets/content_files.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace engine::content {
namespace {

std::vector<std::filesystem::path>& RootList() {
  static std::vector<std::filesystem::path> roots;
  return roots;
}

// Content paths are relative and never climb out of their root.
bool IsSafe(std::string_view relativePath) {
  std::filesystem::path path(relativePath);
  if (relativePath.empty() || path.is_absolute()) return false;
  // Parts are compared whole: "a..b" passes, while "ui/../x" is refused even though it stays
  // inside the root.
  for (const auto& part : path) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

void SetRoots(std::vector<std::filesystem::path> roots) { RootList() = std::move(roots); }

const std::vector<std::filesystem::path>& Roots() { return RootList(); }

std::optional<std::filesystem::path> Find(std::string_view relativePath) {
  if (!IsSafe(relativePath)) return std::nullopt;
  for (const auto& root : RootList()) {
    std::filesystem::path candidate = root / relativePath;
    std::error_code error;
    // With an error code, a missing or unreadable root counts as no match instead of throwing.
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> ReadText(std::string_view relativePath) {
  std::optional<std::filesystem::path> path = Find(relativePath);
  if (!path) return std::nullopt;
  std::ifstream file(*path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> List(std::string_view relativeFolder, std::string_view extension) {
  std::set<std::string> names;
  if (!IsSafe(relativeFolder)) return {};
  for (const auto& root : RootList()) {
    std::error_code error;
    // A root without this folder yields an empty range and adds nothing.
    for (const auto& entry : std::filesystem::directory_iterator(root / relativeFolder, error)) {
      // extension() includes the dot, so callers pass ".json", not "json".
      if (entry.is_regular_file() && entry.path().extension() == extension) {
        names.insert((std::filesystem::path(relativeFolder) / entry.path().filename()).generic_string());
      }
    }
  }
  return {names.begin(), names.end()};
}

}  // namespace engine::content

#include "engine/assets/content_roots.h"

namespace engine::content {

std::vector<std::filesystem::path> StandardRoots(const std::filesystem::path& programFolder,
                                                 std::vector<std::filesystem::path> overlays) {
  std::vector<std::filesystem::path> roots = std::move(overlays);
  std::filesystem::path top = programFolder.lexically_normal().parent_path();
  // A folder written with a trailing slash normalises to an empty last part.
  if (programFolder.lexically_normal().filename().empty()) top = top.parent_path();
  roots.push_back(top / "content");
  roots.push_back(top / "built");
  return roots;
}

}  // namespace engine::content

/*
 * Checks a mesh's lists against each other and finds its bounding box. Validate throws at the
 * first rule broken, and the bounds can be asked of an empty mesh.
 */
#include "engine/render/mesh_data.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Length 0 passes because a list may be left out; 3 normals for 4 positions throws.
void CheckLength(size_t length, size_t vertices, const char* name) {
  if (length != 0 && length != vertices) {
    throw std::invalid_argument(fmt::format("mesh has {} {} for {} positions", length, name, vertices));
  }
}

}  // namespace

void MeshData::Validate() const {
  if (positions.empty() || indices.empty()) throw std::invalid_argument("mesh has no triangles");
  if (indices.size() % 3 != 0) throw std::invalid_argument("mesh index count is not a multiple of 3");
  CheckLength(normals.size(), positions.size(), "normals");
  CheckLength(uvs.size(), positions.size(), "uvs");
  CheckLength(colors.size(), positions.size(), "colors");
  CheckLength(pictureUvs.size(), positions.size(), "picture uvs");
  CheckLength(faces.size(), positions.size(), "faces");
  // The empty check above makes this dereference valid. With 4 positions the largest index allowed
  // is 3.
  const auto largest = *std::max_element(indices.begin(), indices.end());
  if (largest >= positions.size())
    throw std::invalid_argument(fmt::format("mesh index {} is past its vertices", largest));
}

glm::vec3 MeshData::BoundsMin() const {
  // Starting at zero would be wrong for a mesh spanning x 5 to 7: its minimum would come out as 0.
  glm::vec3 result = positions.empty() ? glm::vec3(0) : positions.front();
  for (const glm::vec3& p : positions) result = glm::min(result, p);
  return result;
}

glm::vec3 MeshData::BoundsMax() const {
  glm::vec3 result = positions.empty() ? glm::vec3(0) : positions.front();
  for (const glm::vec3& p : positions) result = glm::max(result, p);
  return result;
}

}  // namespace engine

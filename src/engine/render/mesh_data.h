#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// Faces of a mesh that show a draw's pictures.
enum class MeshFace : std::uint8_t { Body = 0, Front = 1, Back = 2 };

// Indexed triangles, their outer side by the right-hand rule: (b - a) x (c - a) points out.
// The optional lists are empty or as long as the positions.
struct MeshData {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;  // from the top left of the texture
  std::vector<glm::vec4> colors;
  // Where a picture lies on its face: 0 to 1 across the picture from its top left, outside that no picture.
  std::vector<glm::vec2> pictureUvs;
  std::vector<MeshFace> faces;
  std::vector<std::uint32_t> indices;

  // Throws std::invalid_argument for lists of the wrong length or indices past the positions.
  void Validate() const;
  glm::vec3 BoundsMin() const;
  glm::vec3 BoundsMax() const;
};

}  // namespace engine

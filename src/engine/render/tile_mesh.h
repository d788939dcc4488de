#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/mesh_data.h"

namespace engine {

// A thick tile with rounded corners and rounded (bevelled) edges, centred on the origin, lying flat: its top face
// (+y) shows the front picture, its bottom face the back picture. The body is white above and tinted below.
struct TileShape {
  glm::vec3 size{1, 0.35f, 1};
  float cornerRadius = 0.2f;
  float bevel = 0.08f;  // radius of the rounded edges
  int cornerSegments = 2;
  int bevelSegments = 2;
  float pictureMargin = 0.12f;  // between the picture and the tile's outline, world units
  float bandHeight = 0.5f;      // where the tinted lower band starts, as a fraction of the height
  glm::vec4 topColor{0.99f, 0.97f, 0.93f, 1};
  glm::vec4 bandColor{0.45f, 0.78f, 1, 1};
};

MeshData BuildTileMesh(const TileShape& shape = {});
// The same tile with one segment per corner and edge, to cast its shadow.
MeshData BuildTileShadowCaster(const TileShape& shape = {});

// A box of the given size centred on the origin, one colour, uvs 0 to 1 on each face.
MeshData BuildBoxMesh(glm::vec3 size);

// A 1 x 1 square in the xy plane centred on the origin, facing -z (towards a camera at rest), uv 0 to 1.
MeshData BuildQuadMesh();

}  // namespace engine

/*
 * Checks generated meshes by their geometry: size, winding, normals, picture coordinates and the
 * refusal of bad input. The solids are centred on the origin, which lets the winding and normal
 * checks treat the direction away from it as outward. Validate throws on inconsistent lists, so
 * the size test calls it before indexing into them.
 */
#include "engine/render/tile_mesh.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Every triangle of a convex mesh centred on the origin turns its outer side away from the origin.
void ExpectOutwardWinding(const MeshData& mesh) {
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const glm::vec3 a = mesh.positions[mesh.indices[i]];
    const glm::vec3 b = mesh.positions[mesh.indices[i + 1]];
    const glm::vec3 c = mesh.positions[mesh.indices[i + 2]];
    const glm::vec3 normal = glm::cross(b - a, c - a);
    // Triangles with next to no area have no usable direction.
    if (glm::length(normal) < 1e-7f) continue;
    ASSERT_GT(glm::dot(normal, (a + b + c) / 3.f), 0) << "triangle " << i / 3;
  }
}

TEST(TileMesh, IsAClosedOutwardFacingTileOfTheGivenSize) {
  for (const TileShape& shape : {TileShape{}, TileShape{.size = {2, 0.5f, 1.5f}, .cornerSegments = 6}}) {
    const MeshData mesh = BuildTileMesh(shape);
    mesh.Validate();
    EXPECT_NEAR(mesh.BoundsMax().x, shape.size.x / 2, 1e-5f);
    EXPECT_NEAR(mesh.BoundsMin().y, -shape.size.y / 2, 1e-5f);
    EXPECT_NEAR(mesh.BoundsMax().z, shape.size.z / 2, 1e-5f);
    ExpectOutwardWinding(mesh);
    for (size_t i = 0; i < mesh.normals.size(); ++i) {
      EXPECT_NEAR(glm::length(mesh.normals[i]), 1, 1e-4f);
      EXPECT_GT(glm::dot(mesh.normals[i], mesh.positions[i]), 0);
    }
  }
  ExpectOutwardWinding(BuildTileShadowCaster());
  ExpectOutwardWinding(BuildBoxMesh({1, 2, 3}));
}

TEST(TileMesh, PicturesLieOnlyOnTheFlatFacesReadableFromTheirSide) {
  const TileShape shape;
  const MeshData mesh = BuildTileMesh(shape);
  // Half the width of the square the picture covers, inside the margin. At p.x = half, uv.x is 1
  // on the front and 0 on the back.
  const float half = shape.size.x / 2 - shape.pictureMargin;
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const glm::vec3 p = mesh.positions[i];
    const glm::vec2 uv = mesh.pictureUvs[i];
    if (mesh.faces[i] == MeshFace::Body) {
      EXPECT_EQ(uv, glm::vec2(-1));
      continue;
    }
    EXPECT_NEAR(std::abs(p.y), shape.size.y / 2, 1e-5f);
    EXPECT_EQ(mesh.faces[i], p.y > 0 ? MeshFace::Front : MeshFace::Back);
    // The picture's top is towards +z on both faces; seen from below, x runs the other way.
    EXPECT_NEAR(uv.y, (half - p.z) / (2 * half), 1e-5f);
    EXPECT_NEAR(uv.x, p.y > 0 ? (p.x + half) / (2 * half) : (half - p.x) / (2 * half), 1e-5f);
  }
  // A triangle either lies on one flat face or shows no picture at all.
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    // A triangle with mixed corners would blend the body's uv of -1 into real picture coordinates.
    const MeshFace face = mesh.faces[mesh.indices[i]];
    EXPECT_EQ(mesh.faces[mesh.indices[i + 1]], face);
    EXPECT_EQ(mesh.faces[mesh.indices[i + 2]], face);
  }
}

TEST(TileMesh, ShapesThatCannotBeBuiltAreRefused) {
  // In turn: a bevel wider than the corner radius, two bevels of 0.08 in a thickness of 0.1, and
  // too wide a picture margin.
  EXPECT_THROW(BuildTileMesh({.cornerRadius = 0.05f, .bevel = 0.1f}), std::invalid_argument);
  EXPECT_THROW(BuildTileMesh({.size = {1, 0.1f, 1}, .bevel = 0.08f}), std::invalid_argument);
  EXPECT_THROW(BuildTileMesh({.pictureMargin = 0.6f}), std::invalid_argument);
}

TEST(MeshData, ListsOfTheWrongLengthAreRefused) {
  MeshData mesh = BuildQuadMesh();
  mesh.colors.resize(3);
  EXPECT_THROW(mesh.Validate(), std::invalid_argument);
  mesh = BuildQuadMesh();
  // The quad's four vertices make 3 the last valid index. The mesh is built afresh so that the
  // short colour list can't cause this throw.
  mesh.indices.back() = 4;
  EXPECT_THROW(mesh.Validate(), std::invalid_argument);
}

}  // namespace
}  // namespace engine

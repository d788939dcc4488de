#include "engine/render/tile_mesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// A point of the tile's outline seen from above, before the rounded edge pushes it out.
struct OutlinePoint {
  glm::vec2 position;  // x, z
  glm::vec2 normal;
};

// Where a ring of vertices lies on the edge's profile: its height, how far out of the outline and its normal.
struct ProfileRing {
  float y;
  float out;
  glm::vec2 normal;  // (out, up)
  glm::vec4 color;
};

std::vector<OutlinePoint> BuildOutline(glm::vec2 half, float radius, int segments) {
  const glm::vec2 corners[] = {{half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}};
  std::vector<OutlinePoint> outline;
  // Counter-clockwise seen from above (+y looking down, x right, z up the page).
  for (int corner = 0; corner < 4; ++corner) {
    const glm::vec2 centre = corners[corner] - glm::sign(corners[corner]) * radius;
    for (int step = 0; step <= segments; ++step) {
      const float angle = glm::half_pi<float>() * (static_cast<float>(corner) + static_cast<float>(step) / segments);
      const glm::vec2 normal{std::cos(angle), std::sin(angle)};
      outline.push_back({centre + normal * radius, normal});
    }
  }
  return outline;
}

std::vector<ProfileRing> BuildProfile(const TileShape& shape) {
  const float half = shape.size.y / 2;
  const float bevel = shape.bevel;
  const float band = -half + shape.size.y * shape.bandHeight;
  std::vector<ProfileRing> rings;
  auto addArc = [&](float centreY, float fromAngle, glm::vec4 color) {
    for (int step = 0; step <= shape.bevelSegments; ++step) {
      const float angle = fromAngle + glm::half_pi<float>() * static_cast<float>(step) / shape.bevelSegments;
      rings.push_back({centreY + bevel * std::cos(angle), bevel * std::sin(angle),
                       glm::vec2(std::sin(angle), std::cos(angle)), color});
    }
  };
  addArc(half - bevel, 0, shape.topColor);
  // The tinted band starts with a hard edge: two rings at one height.
  if (shape.bandColor != shape.topColor) {
    rings.push_back({band, bevel, {1, 0}, shape.topColor});
    rings.push_back({band, bevel, {1, 0}, shape.bandColor});
  }
  addArc(-half + bevel, glm::half_pi<float>(), shape.bandColor);
  return rings;
}

class TileBuilder {
 public:
  explicit TileBuilder(const TileShape& shape) : shape_(shape) {
    const glm::vec2 half{shape.size.x / 2, shape.size.z / 2};
    pictureHalf_ = half - shape.pictureMargin;
    outline_ = BuildOutline(half - shape.bevel, shape.cornerRadius - shape.bevel, shape.cornerSegments);
  }

  MeshData Build() {
    const std::vector<ProfileRing> profile = BuildProfile(shape_);
    const auto ringSize = static_cast<std::uint32_t>(outline_.size());
    for (const ProfileRing& ring : profile) AddRing(ring);
    for (std::uint32_t ring = 0; ring + 1 < profile.size(); ++ring) {
      if (profile[ring].y == profile[ring + 1].y) continue;
      for (std::uint32_t i = 0; i < ringSize; ++i) {
        const std::uint32_t next = (i + 1) % ringSize;
        const std::uint32_t a = ring * ringSize + i;
        const std::uint32_t b = ring * ringSize + next;
        const std::uint32_t c = (ring + 1) * ringSize + next;
        const std::uint32_t d = (ring + 1) * ringSize + i;
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
      }
    }
    AddCap(profile.front(), MeshFace::Front);
    AddCap(profile.back(), MeshFace::Back);
    return std::move(mesh_);
  }

 private:
  // Picture coordinates only on the flat faces: a side triangle that mixed the two faces' coordinates would
  // sweep through the picture.
  void AddVertex(glm::vec3 position, glm::vec3 normal, glm::vec4 color, MeshFace face) {
    glm::vec2 picture{-1};
    if (face != MeshFace::Body) {
      const glm::vec2 span = pictureHalf_ * 2.f;
      const float across = face == MeshFace::Front ? position.x + pictureHalf_.x : pictureHalf_.x - position.x;
      picture = {across / span.x, (pictureHalf_.y - position.z) / span.y};
    }
    mesh_.positions.push_back(position);
    mesh_.normals.push_back(normal);
    mesh_.uvs.emplace_back(position.x / shape_.size.x + 0.5f, 0.5f - position.z / shape_.size.z);
    mesh_.colors.push_back(color);
    mesh_.pictureUvs.push_back(picture);
    mesh_.faces.push_back(face);
  }

  // Caps have rings of their own, at the same places as the edge's first and last.
  void AddRing(const ProfileRing& ring, MeshFace face = MeshFace::Body) {
    for (const OutlinePoint& point : outline_) {
      const glm::vec2 xz = point.position + point.normal * ring.out;
      const glm::vec3 normal{point.normal.x * ring.normal.x, ring.normal.y, point.normal.y * ring.normal.x};
      AddVertex({xz.x, ring.y, xz.y}, glm::normalize(normal), ring.color, face);
    }
  }

  // The flat face inside the first or last ring, as a fan around its centre.
  void AddCap(const ProfileRing& ring, MeshFace face) {
    const bool top = face == MeshFace::Front;
    const auto centre = static_cast<std::uint32_t>(mesh_.positions.size());
    AddVertex({0, ring.y, 0}, {0, top ? 1 : -1, 0}, ring.color, face);
    const std::uint32_t firstIndex = centre + 1;
    AddRing(ring, face);
    const auto ringSize = static_cast<std::uint32_t>(outline_.size());
    for (std::uint32_t i = 0; i < ringSize; ++i) {
      const std::uint32_t a = firstIndex + i;
      const std::uint32_t b = firstIndex + (i + 1) % ringSize;
      if (top) {
        AddTriangle(centre, b, a);
      } else {
        AddTriangle(centre, a, b);
      }
    }
  }

  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }

  const TileShape& shape_;
  glm::vec2 pictureHalf_{};
  std::vector<OutlinePoint> outline_;
  MeshData mesh_;
};

}  // namespace

MeshData BuildTileMesh(const TileShape& shape) {
  if (shape.cornerRadius < shape.bevel || shape.bevel * 2 > shape.size.y || shape.cornerSegments < 1 ||
      shape.bevelSegments < 1 || shape.pictureMargin * 2 >= std::min(shape.size.x, shape.size.z)) {
    throw std::invalid_argument("tile shape does not fit together");
  }
  return TileBuilder(shape).Build();
}

MeshData BuildTileShadowCaster(const TileShape& shape) {
  TileShape coarse = shape;
  coarse.cornerSegments = 1;
  coarse.bevelSegments = 1;
  coarse.bandColor = coarse.topColor;
  return BuildTileMesh(coarse);
}

MeshData BuildBoxMesh(glm::vec3 size) {
  MeshData mesh;
  const glm::vec3 half = size / 2.f;
  // Each face: its normal and two axes along it, so that (u x v) points out.
  const glm::vec3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const glm::vec3& normal : normals) {
    const glm::vec3 up = std::abs(normal.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::vec3 right = glm::cross(up, normal);
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    const glm::vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const glm::vec2& corner : corners) {
      mesh.positions.push_back((normal + right * corner.x + up * corner.y) * half);
      mesh.normals.push_back(normal);
      mesh.uvs.emplace_back(corner.x * 0.5f + 0.5f, 0.5f - corner.y * 0.5f);
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  return mesh;
}

MeshData BuildQuadMesh() {
  MeshData mesh;
  mesh.positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
  mesh.normals.assign(4, glm::vec3(0, 0, -1));
  mesh.uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  mesh.indices = {0, 2, 1, 0, 3, 2};
  return mesh;
}

}  // namespace engine

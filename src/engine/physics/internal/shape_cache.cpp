/*
 * Turns shape descriptions into Bullet collision shapes and shares them by use count. A lookup has
 * two levels: the raw bytes of the description find a family, then the normalised scale finds a
 * shape inside it, and whichever is absent gets made. A description is checked when its family is
 * made, so later lookups skip the checks. Each successful acquire needs one matching Release; the
 * last one for a scale frees that shape, and the family goes with its last scale.
 */
#include "engine/physics/internal/shape_cache.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/physics/internal/bullet_math.h"

namespace engine {
namespace {

// Keeps a degenerate scale from making a shape with no extent.
constexpr float kMinScale = 1e-4f;
// The rounding a hull keeps around its points; the hull is shrunk by as much so its outside stays on the points.
constexpr float kHullMargin = 0.04f;
// A hull never shrinks by more than this share of its inner radius.
constexpr float kHullShrinkClamp = 0.25f;

// Triangles have no inside, so they are given a skin that finds contacts before bodies pass through them.
constexpr float kMeshMargin = 0.04f;

template <typename T>
void AppendBytes(std::string& key, const T* data, std::size_t count) {
  key.append(reinterpret_cast<const char*>(data), count * sizeof(T));
}

// The leading byte is the variant's index, so a box and a sphere never share a key even if the
// bytes after it agree. Floats count by their bits, so only identical descriptions share shapes.
std::string KeyOf(const ShapeDesc& desc) {
  std::string key(1, static_cast<char>(desc.index()));
  if (const auto* box = std::get_if<BoxShape>(&desc)) {
    AppendBytes(key, &box->halfExtents, 1);
  } else if (const auto* sphere = std::get_if<SphereShape>(&desc)) {
    AppendBytes(key, &sphere->radius, 1);
  } else if (const auto* hull = std::get_if<HullShape>(&desc)) {
    AppendBytes(key, hull->points.data(), hull->points.size());
  } else if (const auto* mesh = std::get_if<MeshShape>(&desc)) {
    // The count marks where vertices end and indices begin. Without it, four vertices with three
    // indices could give the same bytes as three vertices with six, as a vertex and three indices
    // are both 12 bytes.
    std::uint64_t vertexCount = mesh->vertices.size();
    AppendBytes(key, &vertexCount, 1);
    AppendBytes(key, mesh->vertices.data(), mesh->vertices.size());
    AppendBytes(key, mesh->indices.data(), mesh->indices.size());
  }
  return key;
}

bool IsFinite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Drops signs and lifts tiny values, so (-2, 0, 1) becomes (2, 0.0001, 1). Non-finite scales must
// be refused here because the result is a map key, and a NaN would break the map's ordering.
std::array<float, 3> NormalScale(glm::vec3 scale) {
  if (!IsFinite(scale)) throw std::invalid_argument("physics scale must be finite");
  return {std::max(std::abs(scale.x), kMinScale), std::max(std::abs(scale.y), kMinScale),
          std::max(std::abs(scale.z), kMinScale)};
}

glm::vec3 ToVec(const std::array<float, 3>& a) { return {a[0], a[1], a[2]}; }

// Finds four points that span a solid, as a hull needs.
void CheckSpansVolume(const std::vector<glm::vec3>& points) {
  if (points.size() < 4) throw std::invalid_argument("a hull shape needs at least four points");
  for (glm::vec3 p : points) {
    if (!IsFinite(p)) throw std::invalid_argument("hull points must be finite");
  }
  auto farthest = [&](auto distance) {
    return *std::max_element(points.begin(), points.end(),
                             [&](glm::vec3 a, glm::vec3 b) { return distance(a) < distance(b); });
  };
  glm::vec3 a = points[0];
  glm::vec3 b = farthest([&](glm::vec3 p) { return glm::length(p - a); });
  float size = glm::length(b - a);
  // The cross product's length is the distance from the line a-b times a constant, so the largest
  // one belongs to the point farthest from that line.
  glm::vec3 c = farthest([&](glm::vec3 p) { return glm::length(glm::cross(b - a, p - a)); });
  glm::vec3 normal = glm::cross(b - a, c - a);
  glm::vec3 d = farthest([&](glm::vec3 p) { return std::abs(glm::dot(normal, p - a)); });
  // Dividing by the normal's length turns the dot product into a distance from the plane. If all
  // points lie on one line the normal is zero; the floor avoids 0/0 and the height comes out as 0,
  // which is refused below.
  float height = std::abs(glm::dot(normal, d - a)) / std::max(glm::length(normal), 1e-30f);
  // The limit is relative to the size: a hull 10 units across must be more than 0.0001 thick.
  if (size <= 0.f || height <= size * 1e-5f) throw std::invalid_argument("hull points are all in one plane");
}

// MakeTriangles reads indices three at a time with no bounds test of its own, so it relies on
// these checks.
void CheckMesh(const MeshShape& mesh) {
  if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) {
    throw std::invalid_argument("a mesh shape needs three indices a triangle");
  }
  for (std::uint32_t index : mesh.indices) {
    if (index >= mesh.vertices.size()) throw std::invalid_argument("a mesh index points past the vertices");
  }
  for (glm::vec3 v : mesh.vertices) {
    if (!IsFinite(v)) throw std::invalid_argument("mesh vertices must be finite");
  }
}

void CheckDesc(const ShapeDesc& desc) {
  if (const auto* box = std::get_if<BoxShape>(&desc)) {
    glm::vec3 h = box->halfExtents;
    if (!IsFinite(h) || !(h.x > 0.f && h.y > 0.f && h.z > 0.f)) {
      throw std::invalid_argument("box half extents must be positive");
    }
  } else if (const auto* sphere = std::get_if<SphereShape>(&desc)) {
    if (!std::isfinite(sphere->radius) || !(sphere->radius > 0.f)) {
      throw std::invalid_argument("sphere radius must be positive");
    }
  } else if (const auto* hull = std::get_if<HullShape>(&desc)) {
    CheckSpansVolume(hull->points);
  } else if (const auto* mesh = std::get_if<MeshShape>(&desc)) {
    CheckMesh(*mesh);
  }
}

std::unique_ptr<btCollisionShape> MakeBox(const BoxShape& box, glm::vec3 scale) {
  return std::make_unique<btBoxShape>(ToBullet(box.halfExtents * scale));
}

std::unique_ptr<btCollisionShape> MakeSphere(const SphereShape& sphere, glm::vec3 scale) {
  // A sphere stays round: it takes the largest scale.
  return std::make_unique<btSphereShape>(sphere.radius * std::max({scale.x, scale.y, scale.z}));
}

// Points are scaled before the hull is computed, so the margin is in final units and does not
// stretch with the scale.
std::unique_ptr<btCollisionShape> MakeHull(const HullShape& hull, glm::vec3 scale) {
  std::vector<glm::vec3> points;
  points.reserve(hull.points.size());
  for (glm::vec3 p : hull.points) points.push_back(p * scale);
  btConvexHullComputer computer;
  // Returns how far the faces really moved in, which can be less than asked: with an inner radius
  // of 0.1 the clamp allows 0.025, not 0.04. That same amount becomes the margin below, which
  // brings the surface back out to the points.
  float shrink =
      computer.compute(&points[0].x, sizeof(glm::vec3), static_cast<int>(points.size()), kHullMargin, kHullShrinkClamp);
  // The description was checked unscaled, so a scale that flattens the hull is caught here.
  if (computer.vertices.size() < 4) throw std::invalid_argument("hull points span no volume");
  auto shape = std::make_unique<btConvexHullShape>();
  for (int i = 0; i < computer.vertices.size(); ++i) shape->addPoint(computer.vertices[i], false);
  shape->recalcLocalAabb();
  shape->setMargin(std::max(shrink, 0.f));
  return shape;
}

// Keeps the index order of each triangle, as its winding decides which side is the front.
std::unique_ptr<btTriangleMesh> MakeTriangles(const MeshShape& mesh) {
  auto triangles = std::make_unique<btTriangleMesh>(true, false);
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    triangles->addTriangle(ToBullet(mesh.vertices[mesh.indices[i]]), ToBullet(mesh.vertices[mesh.indices[i + 1]]),
                           ToBullet(mesh.vertices[mesh.indices[i + 2]]));
  }
  return triangles;
}

}  // namespace

// Defined here, where the Bullet types are complete, because the header only declares them and the
// unique_ptr members need the full types to delete them.
SharedShape::SharedShape() = default;
SharedShape::~SharedShape() = default;
ShapeFamily::ShapeFamily() = default;
ShapeFamily::~ShapeFamily() = default;

ShapeCache::ShapeCache() = default;
ShapeCache::~ShapeCache() = default;

SharedShape* ShapeCache::Acquire(const ShapeDesc& desc, glm::vec3 scale) {
  std::string key = KeyOf(desc);
  auto found = families_.find(key);
  if (found == families_.end()) {
    CheckDesc(desc);
    auto family = std::make_unique<ShapeFamily>();
    family->key = key;
    family->desc = desc;
    found = families_.emplace(std::move(key), std::move(family)).first;
  }
  // Making the shape can still throw, for a bad scale or a flattened hull. A family just made for
  // this call is then taken out again, while one that serves other scales stays.
  try {
    return AcquireInFamily(*found->second, scale);
  } catch (...) {
    if (found->second->scaled.empty()) families_.erase(found);
    throw;
  }
}

// The caller must still hold the shape passed in, since that is what keeps its family alive.
SharedShape* ShapeCache::AcquireRescaled(const SharedShape& shape, glm::vec3 scale) {
  return AcquireInFamily(*shape.family, scale);
}

void ShapeCache::Release(SharedShape* shape) {
  ShapeFamily& family = *shape->family;
  if (--shape->users > 0) return;
  // Copied because the erase destroys the SharedShape that holds it.
  std::array<float, 3> scale = shape->scale;
  family.scaled.erase(scale);
  if (family.scaled.empty()) families_.erase(family.key);
}

// Counts shapes, not users: one box description at two scales, used by five bodies, gives 2.
int ShapeCache::Count() const {
  int count = 0;
  for (const auto& [key, family] : families_) count += static_cast<int>(family->scaled.size());
  return count;
}

// The entry is added only after its shape is built, so a throw leaves no half-made shape behind.
SharedShape* ShapeCache::AcquireInFamily(ShapeFamily& family, glm::vec3 scale) {
  std::array<float, 3> normal = NormalScale(scale);
  auto found = family.scaled.find(normal);
  if (found == family.scaled.end()) {
    auto shared = std::make_unique<SharedShape>();
    shared->family = &family;
    shared->scale = normal;
    MakeShape(family, ToVec(normal), *shared);
    found = family.scaled.emplace(normal, std::move(shared)).first;
  }
  ++found->second->users;
  return found->second.get();
}

void ShapeCache::MakeShape(ShapeFamily& family, glm::vec3 scale, SharedShape& shared) {
  if (const auto* box = std::get_if<BoxShape>(&family.desc)) {
    shared.owned = MakeBox(*box, scale);
  } else if (const auto* sphere = std::get_if<SphereShape>(&family.desc)) {
    shared.owned = MakeSphere(*sphere, scale);
  } else if (const auto* hull = std::get_if<HullShape>(&family.desc)) {
    shared.owned = MakeHull(*hull, scale);
  } else if (const auto* mesh = std::get_if<MeshShape>(&family.desc)) {
    if (!family.unscaledMesh) {
      // The tree shape refers to these triangles without owning them, so the family keeps both.
      family.triangles = MakeTriangles(*mesh);
      family.unscaledMesh = std::make_unique<btBvhTriangleMeshShape>(family.triangles.get(), true);
      family.unscaledMesh->setMargin(kMeshMargin);
    }
    // At scale 1 the family's own mesh is handed out and owned stays null; other scales get a thin
    // wrapper around that same mesh.
    if (scale == glm::vec3(1.f)) {
      shared.shape = family.unscaledMesh.get();
    } else {
      shared.owned = std::make_unique<btScaledBvhTriangleMeshShape>(family.unscaledMesh.get(), ToBullet(scale));
      shared.owned->setMargin(kMeshMargin);
    }
  }
  if (shared.owned) shared.shape = shared.owned.get();
}

}  // namespace engine

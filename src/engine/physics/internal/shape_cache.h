#pragma once

#include <glm/glm.hpp>

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/physics/body_desc.h"

class btCollisionShape;
class btTriangleMesh;
class btBvhTriangleMeshShape;

namespace engine {

struct ShapeFamily;

// One collision shape for one description at one scale, shared by every body that has both.
struct SharedShape {
  ShapeFamily* family = nullptr;
  std::array<float, 3> scale{};
  btCollisionShape* shape = nullptr;
  std::unique_ptr<btCollisionShape> owned;
  int users = 0;

  SharedShape();
  ~SharedShape();
};

// The shapes made from one description, one a scale in use.
struct ShapeFamily {
  std::string key;
  ShapeDesc desc;
  // A mesh's tree is built once and shared by all its scales; they are declared after it so they go first.
  std::unique_ptr<btTriangleMesh> triangles;
  std::unique_ptr<btBvhTriangleMeshShape> unscaledMesh;
  std::map<std::array<float, 3>, std::unique_ptr<SharedShape>> scaled;

  ShapeFamily();
  ~ShapeFamily();
};

// Hands out shared collision shapes and frees each when its last user lets go.
class ShapeCache {
 public:
  ShapeCache();
  ~ShapeCache();
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;

  // Throws std::invalid_argument for a description no shape can be made from.
  SharedShape* Acquire(const ShapeDesc& desc, glm::vec3 scale);
  // The same description as the shape passed in, at another scale.
  SharedShape* AcquireRescaled(const SharedShape& shape, glm::vec3 scale);
  void Release(SharedShape* shape);
  int Count() const;

 private:
  SharedShape* AcquireInFamily(ShapeFamily& family, glm::vec3 scale);
  static void MakeShape(ShapeFamily& family, glm::vec3 scale, SharedShape& shared);

  std::map<std::string, std::unique_ptr<ShapeFamily>> families_;
};

}  // namespace engine

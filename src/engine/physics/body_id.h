#pragma once

#include <cstdint>
#include <memory>

namespace engine {

struct BodyGenerations;

// Names one body of a PhysicsWorld. A plain copyable value: it tests false once its body is destroyed or its world
// is reset or gone, and the world throws when handed such an id.
class BodyId {
 public:
  BodyId() = default;

  explicit operator bool() const { return IsAlive(); }
  bool IsAlive() const;

  friend bool operator==(const BodyId& a, const BodyId& b);

 private:
  friend class BodyStore;

  BodyId(std::weak_ptr<const BodyGenerations> generations, std::uint32_t index, std::uint32_t generation);

  std::weak_ptr<const BodyGenerations> generations_;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine

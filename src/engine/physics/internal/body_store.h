#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/body_id.h"

class btRigidBody;

namespace engine {

struct BodyGenerations;
struct SharedShape;

struct BodyRecord {
  std::unique_ptr<btRigidBody> body;
  SharedShape* shape = nullptr;
  glm::vec3 scale{1.f};
  float mass = 0.f;
  bool kinematic = false;
  bool colliderEnabled = true;
  std::uint64_t userValue = 0;

  BodyRecord();
  BodyRecord(BodyRecord&&) noexcept;
  BodyRecord& operator=(BodyRecord&&) noexcept;
  ~BodyRecord();
};

// The world's bodies in slots that are reused; each body carries its slot number as its user index.
class BodyStore {
 public:
  BodyStore();
  ~BodyStore();
  BodyStore(BodyStore&&) noexcept;
  BodyStore& operator=(BodyStore&&) noexcept;

  BodyId Add(BodyRecord record);
  // Hands the record back so the caller can take the body out of the simulation before it dies.
  BodyRecord Remove(BodyId id);
  // Throws std::invalid_argument when the id is dead or from another world.
  BodyRecord& Get(BodyId id);
  const BodyRecord& Get(BodyId id) const;
  BodyId IdAt(int slot) const;
  int Count() const { return count_; }

 private:
  std::uint32_t SlotOf(const BodyId& id) const;

  std::shared_ptr<BodyGenerations> generations_;
  std::vector<std::optional<BodyRecord>> records_;
  std::vector<std::uint32_t> freeSlots_;
  int count_ = 0;
};

}  // namespace engine

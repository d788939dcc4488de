/*
 * Tells whether a body id still names a living body by comparing the count it was issued with
 * against its slot's current count.
 */
#include "engine/physics/body_id.h"

#include <utility>

#include "engine/physics/internal/body_generations.h"

namespace engine {

BodyId::BodyId(std::weak_ptr<const BodyGenerations> generations, std::uint32_t index, std::uint32_t generation)
    : generations_(std::move(generations)), index_(index), generation_(generation) {}

bool BodyId::IsAlive() const {
  auto generations = generations_.lock();
  return generations && index_ < generations->counts.size() && generations->counts[index_] == generation_;
}

bool operator==(const BodyId& a, const BodyId& b) {
  // Compares ownership of the shared counts, so the answer stays valid even after they have
  // expired.
  bool sameWorld = !a.generations_.owner_before(b.generations_) && !b.generations_.owner_before(a.generations_);
  return sameWorld && a.index_ == b.index_ && a.generation_ == b.generation_;
}

}  // namespace engine

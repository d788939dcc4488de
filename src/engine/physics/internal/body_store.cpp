/*
 * Keeps bodies in reusable slots and issues ids that pair a slot with its generation count. Adding
 * and removing both raise the count, so earlier ids of the slot stop matching. Lookups and
 * removals by id go through one check, which throws before a record is touched.
 */
#include "engine/physics/internal/body_store.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <stdexcept>
#include <utility>

#include "engine/physics/internal/body_generations.h"

namespace engine {

// Defaulted here, where btRigidBody is a complete type, because the unique_ptr member needs that
// to delete it.
BodyRecord::BodyRecord() = default;
BodyRecord::BodyRecord(BodyRecord&&) noexcept = default;
BodyRecord& BodyRecord::operator=(BodyRecord&&) noexcept = default;
BodyRecord::~BodyRecord() = default;

BodyStore::BodyStore() : generations_(std::make_shared<BodyGenerations>()) {}
BodyStore::~BodyStore() = default;
BodyStore::BodyStore(BodyStore&&) noexcept = default;
BodyStore& BodyStore::operator=(BodyStore&&) noexcept = default;

BodyId BodyStore::Add(BodyRecord record) {
  std::uint32_t slot = 0;
  if (freeSlots_.empty()) {
    slot = static_cast<std::uint32_t>(records_.size());
    records_.emplace_back();
    generations_->counts.push_back(0);
  } else {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  }
  record.body->setUserIndex(static_cast<int>(slot));
  records_[slot] = std::move(record);
  // A fresh slot goes from 0 to 1 here, to 2 on removal and to 3 on reuse, so an id holding 1 no
  // longer matches.
  std::uint32_t generation = ++generations_->counts[slot];
  ++count_;
  return BodyId(generations_, slot, generation);
}

BodyRecord BodyStore::Remove(BodyId id) {
  std::uint32_t slot = SlotOf(id);
  BodyRecord record = std::move(*records_[slot]);
  records_[slot].reset();
  ++generations_->counts[slot];
  freeSlots_.push_back(slot);
  --count_;
  return record;
}

BodyRecord& BodyStore::Get(BodyId id) { return *records_[SlotOf(id)]; }

const BodyRecord& BodyStore::Get(BodyId id) const { return *records_[SlotOf(id)]; }

BodyId BodyStore::IdAt(int slot) const {
  auto index = static_cast<std::uint32_t>(slot);
  return BodyId(generations_, index, generations_->counts.at(index));
}

std::uint32_t BodyStore::SlotOf(const BodyId& id) const {
  // Comparing the shared counts by pointer rejects an id from another store even when its slot and
  // count happen to match.
  bool live = id.generations_.lock() == generations_ && id.index_ < generations_->counts.size() &&
              generations_->counts[id.index_] == id.generation_;
  if (!live) {
    throw std::invalid_argument("physics body id is dead: its body was destroyed or its world reset");
  }
  return id.index_;
}

}  // namespace engine

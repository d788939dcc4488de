/*
 * Gives each Object an id made of a table slot and a generation, so a stale id can be told from a
 * live one after its slot is reused. Construction claims a slot, destruction frees it, and
 * FindObject compares generations.
 */
#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 0;
};

// Slot 0 is never used, so a zero id is always empty. Main thread only.
struct ObjectTable {
  std::vector<Slot> slots{1};
  std::vector<std::uint32_t> free;
  int live = 0;
};

ObjectTable& Table() {
  static ObjectTable table;
  return table;
}

}  // namespace

Object::Object() {
  ObjectTable& table = Table();
  std::uint32_t index;
  if (table.free.empty()) {
    index = static_cast<std::uint32_t>(table.slots.size());
    table.slots.emplace_back();
  } else {
    index = table.free.back();
    table.free.pop_back();
  }
  // Taken only after emplace_back, which may move the slots.
  Slot& slot = table.slots[index];
  slot.object = this;
  // If slot 5 held generation 1, its next object gets 2 and old ids stop matching. Wrapping skips
  // 0, which marks an empty id.
  if (++slot.generation == 0) slot.generation = 1;
  id_ = {index, slot.generation};
  ++table.live;
}

Object::~Object() {
  ObjectTable& table = Table();
  table.slots[id_.index].object = nullptr;
  table.free.push_back(id_.index);
  --table.live;
}

Object* FindObject(ObjectId id) {
  const ObjectTable& table = Table();
  if (id.index == 0 || id.index >= table.slots.size()) return nullptr;
  const Slot& slot = table.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

int LiveObjectCount() { return Table().live; }

}  // namespace engine

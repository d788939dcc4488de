#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// Stores resources under ids that carry a generation, so an id outlives nothing it names:
// once its slot is reused, the old id finds nothing.
template <typename T>
class SlotTable {
 public:
  std::uint32_t Add(T value) {
    std::uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<std::uint32_t>(slots_.size());
      slots_.push_back({});
    }
    slots_[index].value = std::move(value);
    return MakeId(index, slots_[index].generation);
  }

  T* Find(std::uint32_t id) {
    const std::uint32_t index = (id & kIndexMask) - 1;
    if (id == 0 || index >= slots_.size()) return nullptr;
    Slot& slot = slots_[index];
    if (!slot.value || slot.generation != id >> kIndexBits) return nullptr;
    return &*slot.value;
  }
  const T* Find(std::uint32_t id) const { return const_cast<SlotTable*>(this)->Find(id); }

  // Hands back the removed value, or nothing for an unknown id.
  std::optional<T> Remove(std::uint32_t id) {
    if (Find(id) == nullptr) return std::nullopt;
    Slot& slot = slots_[(id & kIndexMask) - 1];
    std::optional<T> value = std::move(slot.value);
    slot.value.reset();
    slot.generation = (slot.generation + 1) & kGenerationMask;
    free_.push_back((id & kIndexMask) - 1);
    return value;
  }

  template <typename Visit>
  void ForEach(Visit visit) {
    for (Slot& slot : slots_) {
      if (slot.value) visit(*slot.value);
    }
  }

 private:
  static constexpr std::uint32_t kIndexBits = 20;
  static constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;
  static constexpr std::uint32_t kGenerationMask = (1u << (32 - kIndexBits)) - 1;

  struct Slot {
    std::optional<T> value;
    std::uint32_t generation = 0;
  };

  static std::uint32_t MakeId(std::uint32_t index, std::uint32_t generation) {
    return (generation << kIndexBits) | (index + 1);
  }

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace engine

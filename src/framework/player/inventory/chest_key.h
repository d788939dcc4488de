#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/reflection.h"
#include "framework/data/features/chest_detail.h"
#include "framework/player/currency/unit_apply_type.h"

namespace orvix {

// The keys the player holds for one chest; never below 0.
class ChestKey {
 public:
  static void Reflect(engine::TypeInfo<ChestKey>& type);

  ChestKey() = default;
  explicit ChestKey(int id) : chestId(id) {}

  int ChestId() const { return chestId; }
  int Amount() const { return amount; }
  // Looked up on first read, again while the chest is missing.
  std::shared_ptr<orvix::ChestDetail> ChestDetail();

  // Adds keys, not going below 0, marks the inventory dirty, tells the chest-id scope and reports the change.
  void AddAmount(int value, UnitApplyType applyType);

  std::int32_t chestId = 0;
  std::int32_t amount = 0;

 private:
  std::shared_ptr<orvix::ChestDetail> _chest;
};

}  // namespace orvix

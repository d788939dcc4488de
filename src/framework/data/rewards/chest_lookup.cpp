/*
 * Forwards chest queries to one shared pair of functions, replaced together by each SetChestLookup
 * call.
 */
#include "framework/data/rewards/chest_lookup.h"

#include "engine/core/process_reset.h"

namespace orvix {
namespace {

ChestLookup& Lookup() {
  static engine::ProcessState<ChestLookup> lookup;
  return lookup.Get();
}

}  // namespace

void SetChestLookup(ChestLookup lookup) { Lookup() = std::move(lookup); }

// Calling an empty std::function would throw, so an unset find gives null.
std::shared_ptr<ChestDetail> FindChest(int chestId) { return Lookup().find ? Lookup().find(chestId) : nullptr; }

ChestFacts FactsOf(const ChestDetail& chest) { return Lookup().factsOf ? Lookup().factsOf(chest) : ChestFacts{}; }

}  // namespace orvix

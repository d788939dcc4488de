/*
 * Keeps the price list of the process in a slot; the first Prices() call without an installed list
 * makes the local one, whose prices therefore come some frames later.
 */
#include "services/store/price_list.h"

#include "engine/core/process_reset.h"
#include "services/store/local_price_list.h"

namespace services {
namespace {

std::unique_ptr<PriceList>& Slot() {
  static engine::ProcessState<std::unique_ptr<PriceList>> slot;
  return slot.Get();
}

}  // namespace

PriceList& Prices() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<LocalPriceList>(LocalPriceList::kDefaultContentPath);
  return *slot;
}

void SetPriceList(std::unique_ptr<PriceList> list) { Slot() = std::move(list); }

}  // namespace services

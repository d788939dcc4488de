#include "framework/data/items/item_hooks.h"

#include "engine/core/process_reset.h"

namespace orvix {
namespace {

UnlockedItemCheck& Installed() {
  static engine::ProcessState<UnlockedItemCheck> check;
  return check.Get();
}

}  // namespace

void SetUnlockedItemCheck(UnlockedItemCheck check) { Installed() = std::move(check); }

bool HoldsUnlockedItem(int itemId) {
  const UnlockedItemCheck& check = Installed();
  return check && check(itemId);
}

}  // namespace orvix

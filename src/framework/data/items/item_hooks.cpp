#include "framework/data/items/item_hooks.h"

#include "engine/core/process_reset.h"

namespace orvix {
namespace {

struct Hooks {
  UnlockedItemCheck unlockedItem;
  UnlockContentLookup unlockContent;
};

Hooks& Installed() {
  static engine::ProcessState<Hooks> hooks;
  return hooks.Get();
}

}  // namespace

void SetUnlockedItemCheck(UnlockedItemCheck check) { Installed().unlockedItem = std::move(check); }

bool HoldsUnlockedItem(int itemId) {
  const UnlockedItemCheck& check = Installed().unlockedItem;
  return check && check(itemId);
}

void SetUnlockContentLookup(UnlockContentLookup lookup) { Installed().unlockContent = std::move(lookup); }

std::shared_ptr<BaseData> FindUnlockContent(int contentId) {
  const UnlockContentLookup& lookup = Installed().unlockContent;
  return lookup ? lookup(contentId) : nullptr;
}

}  // namespace orvix

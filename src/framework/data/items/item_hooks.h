#pragma once

#include <functional>
#include <memory>

#include "framework/data/base_data.h"

namespace orvix {

// Whether the player holds an item made from that item record and has unlocked it. The player's inventory
// installs it; until then no player item exists, so no item entry of a random table can be drawn.
using UnlockedItemCheck = std::function<bool(int itemId)>;
void SetUnlockedItemCheck(UnlockedItemCheck check);
bool HoldsUnlockedItem(int itemId);

// The unlock-content record of an id, or null. The unlock-content asset installs it; until then every id gives
// null.
using UnlockContentLookup = std::function<std::shared_ptr<BaseData>(int contentId)>;
void SetUnlockContentLookup(UnlockContentLookup lookup);
std::shared_ptr<BaseData> FindUnlockContent(int contentId);

}  // namespace orvix

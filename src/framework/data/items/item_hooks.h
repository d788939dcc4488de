#pragma once

#include <functional>

namespace orvix {

// Whether the player holds an item made from that item record and has unlocked it. The player's inventory
// installs it; until then no player item exists, so no item entry of a random table can be drawn.
using UnlockedItemCheck = std::function<bool(int itemId)>;
void SetUnlockedItemCheck(UnlockedItemCheck check);
bool HoldsUnlockedItem(int itemId);

}  // namespace orvix

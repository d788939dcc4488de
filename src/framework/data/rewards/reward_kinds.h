#pragma once

#include <cstdint>

namespace orvix {

// The kind of one entry of a reward bundle or of a grant's result.
enum class RewardType : std::int32_t { None = 0, Currency = 1, Item = 2, Chest = 3, Stat = 4 };

// How an item reward's content id is read: an item record, or a random table drawn from at the grant.
enum class ItemRewardType : std::int32_t { Specific = 0, Random = 1 };

// Whether a stat reward sets the stat or adds to it.
enum class ApplyType : std::int32_t { Override = 0, Addition = 1 };

}  // namespace orvix

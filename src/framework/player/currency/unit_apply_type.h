#pragma once

#include <cstdint>

namespace orvix {

// How a change of an amount was applied: one at a time (purchases, spending, cheats) or as part of a reward
// bundle. It travels with the change's events and is never interpreted on the way.
enum class UnitApplyType : std::int32_t { Single = 0, Bundle = 1 };

}  // namespace orvix

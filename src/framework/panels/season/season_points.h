#pragma once

#include <cstdint>

#include "framework/ui/progress/ui_progress.h"

namespace orvix {

// Points over a level's requirement, at once; a level that needs no points shows full.
void ShowPassPoints(UIProgress& progress, std::int64_t points, std::int64_t require);

}  // namespace orvix

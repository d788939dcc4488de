#pragma once

namespace orvix {

void RegisterPromotionTypes();

}  // namespace orvix

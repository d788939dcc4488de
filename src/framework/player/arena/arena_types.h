#pragma once

namespace orvix {

void RegisterArenaTypes();

}  // namespace orvix

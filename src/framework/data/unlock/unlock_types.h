#pragma once

namespace orvix {

void RegisterUnlockTypes();

}  // namespace orvix

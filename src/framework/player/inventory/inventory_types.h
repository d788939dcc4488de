#pragma once

namespace orvix {

void RegisterInventoryTypes();

}  // namespace orvix

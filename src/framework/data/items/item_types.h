#pragma once

namespace orvix {

void RegisterItemTypes();

}  // namespace orvix

#pragma once

namespace orvix {

void RegisterBootTypes();

}  // namespace orvix

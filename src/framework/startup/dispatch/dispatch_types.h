#pragma once

namespace orvix {

void RegisterDispatchTypes();

}  // namespace orvix

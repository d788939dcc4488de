#pragma once

namespace orvix {

void RegisterStartupTypes();

}  // namespace orvix

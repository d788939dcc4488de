#pragma once

namespace orvix {

void RegisterProgressTypes();

}  // namespace orvix

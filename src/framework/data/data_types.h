#pragma once

namespace orvix {

void RegisterDataTypes();

}  // namespace orvix

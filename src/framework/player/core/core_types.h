#pragma once

namespace orvix {

void RegisterCoreTypes();

}  // namespace orvix

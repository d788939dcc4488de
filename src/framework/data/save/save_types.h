#pragma once

namespace orvix {

void RegisterSaveTypes();

}  // namespace orvix

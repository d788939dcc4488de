#pragma once

namespace orvix {

void RegisterPoolTypes();

}  // namespace orvix

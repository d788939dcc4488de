#pragma once

namespace orvix {

void RegisterProfileTypes();

}  // namespace orvix

#pragma once

namespace orvix {

void RegisterFeatureTypes();

}  // namespace orvix

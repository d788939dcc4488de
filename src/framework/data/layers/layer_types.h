#pragma once

namespace orvix {

void RegisterLayerTypes();

}  // namespace orvix

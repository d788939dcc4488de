#pragma once

namespace orvix {

void RegisterSplineTypes();

}  // namespace orvix

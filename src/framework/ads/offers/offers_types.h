#pragma once

namespace orvix {

void RegisterOffersTypes();

}  // namespace orvix

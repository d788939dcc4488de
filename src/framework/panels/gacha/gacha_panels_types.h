#pragma once

namespace orvix {

void RegisterGachaPanelsTypes();

}  // namespace orvix

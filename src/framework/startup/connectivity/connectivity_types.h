#pragma once

namespace orvix {

void RegisterConnectivityTypes();

}  // namespace orvix

#pragma once

namespace orvix {

void RegisterCloudTypes();

}  // namespace orvix

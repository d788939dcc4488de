#pragma once

namespace orvix {

void RegisterCloudUserTypes();

}  // namespace orvix

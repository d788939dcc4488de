#pragma once

namespace orvix {

void RegisterDataAssetTypes();

}  // namespace orvix

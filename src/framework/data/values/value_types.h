#pragma once

namespace orvix {

void RegisterValueKinds();

}  // namespace orvix

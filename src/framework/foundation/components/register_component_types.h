#pragma once

namespace orvix {

// The small scene components, so that scenes can place them.
void RegisterComponentTypes();

}  // namespace orvix

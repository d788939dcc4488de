#pragma once

namespace orvix {

// Registers every framework class with the engine's reflection, so that content files can name them.
void RegisterFrameworkTypes();

}  // namespace orvix

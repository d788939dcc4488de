#pragma once

namespace orvix {

void RegisterDefinitionTypes();

}  // namespace orvix

#pragma once

namespace orvix {

void RegisterSchemaTypes();

}  // namespace orvix

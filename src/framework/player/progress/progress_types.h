#pragma once

namespace orvix {

void RegisterPlayerProgressTypes();

}  // namespace orvix

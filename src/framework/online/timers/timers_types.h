#pragma once

namespace orvix {

void RegisterTimersTypes();

}  // namespace orvix

#pragma once

namespace orvix {

void RegisterAuthTypes();

}  // namespace orvix

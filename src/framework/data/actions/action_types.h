#pragma once

namespace orvix {

void RegisterActionTypes();

}  // namespace orvix

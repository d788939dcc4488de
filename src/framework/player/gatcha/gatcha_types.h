#pragma once

namespace orvix {

void RegisterGatchaTypes();

}  // namespace orvix

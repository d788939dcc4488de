#pragma once

namespace orvix {

void RegisterBootStepsTypes();

}  // namespace orvix

#pragma once

namespace orvix {

void RegisterFoundationTypes();

}  // namespace orvix

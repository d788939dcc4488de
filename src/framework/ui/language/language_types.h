#pragma once

namespace orvix {

void RegisterLanguageTypes();

}  // namespace orvix

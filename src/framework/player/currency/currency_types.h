#pragma once

namespace orvix {

void RegisterCurrencyTypes();

}  // namespace orvix

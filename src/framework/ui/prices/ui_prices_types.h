#pragma once

namespace orvix {

// Price, rating and link widgets.
void RegisterUIPricesTypes();

}  // namespace orvix

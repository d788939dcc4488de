#include "framework/framework_types.h"

namespace orvix {

void RegisterFrameworkTypes() {}

}  // namespace orvix

#include "framework/data/data_types.h"

#include "framework/data/base_data.h"

namespace orvix {

void RegisterDataTypes() { engine::types::Register<BaseData>("BaseData"); }

}  // namespace orvix

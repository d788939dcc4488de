#include "framework/data/data_types.h"

#include "framework/data/base_data.h"
#include "framework/data/values/value_types.h"

namespace orvix {

void RegisterDataTypes() {
  RegisterValueKinds();
  engine::types::Register<BaseData>("BaseData");
}

}  // namespace orvix

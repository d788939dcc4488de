#include "framework/data/values/value_types.h"

#include "framework/data/values/attribute_value.h"
#include "framework/data/values/stat_value.h"

namespace orvix {

void RegisterValueKinds() {
  engine::RegisterEnum<StatValueType>({{"Int", StatValueType::Int}, {"Float", StatValueType::Float}});
  engine::RegisterEnum<AttributeType>(
      {{"String", AttributeType::String}, {"Sprite", AttributeType::Sprite}, {"Template", AttributeType::Template}});
}

}  // namespace orvix

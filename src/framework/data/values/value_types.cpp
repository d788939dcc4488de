/*
 * Registers the names of the stat kinds, attribute kinds and comparison functions with the engine,
 * in one call to RegisterValueKinds.
 */
#include "framework/data/values/value_types.h"

#include "framework/data/actions/compare_func.h"
#include "framework/data/values/attribute_value.h"
#include "framework/data/values/stat_value.h"

namespace orvix {

void RegisterValueKinds() {
  // The KindName functions spell the stat and attribute kinds themselves without consulting these
  // tables, so a new or renamed kind has to be changed in both places.
  engine::RegisterEnum<StatValueType>({{"Int", StatValueType::Int}, {"Float", StatValueType::Float}});
  engine::RegisterEnum<AttributeType>(
      {{"String", AttributeType::String}, {"Sprite", AttributeType::Sprite}, {"Template", AttributeType::Template}});
  engine::RegisterEnum<CompareFunc>({{"None", CompareFunc::None},
                                     {"LessThan", CompareFunc::LessThan},
                                     {"LessOrEqual", CompareFunc::LessOrEqual},
                                     {"Equal", CompareFunc::Equal},
                                     {"GreaterOrEqual", CompareFunc::GreaterOrEqual},
                                     {"Greater", CompareFunc::Greater},
                                     {"NotEqual", CompareFunc::NotEqual}});
}

}  // namespace orvix

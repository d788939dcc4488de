#include "framework/data/schema/schema_types.h"

#include "framework/data/schema/base_object_definition.h"
#include "framework/data/schema/cloneable.h"
#include "framework/data/schema/property_details.h"
#include "framework/data/schema/property_kinds.h"

namespace orvix {

void RegisterSchemaTypes() {
  RegisterPropertyKinds();
  engine::types::Register<Cloneable>("Cloneable");
  engine::types::Register<BaseDefinition>("BaseDefinition");
  engine::types::Register<StatDefinition>("StatDefinition");
  engine::types::Register<AttributeDefinition>("AttributeDefinition");
  engine::types::Register<ReferenceDefinition>("ReferenceDefinition");
  engine::types::Register<AssetReferenceDefinition>("AssetReferenceDefinition");
  engine::types::Register<StatListDefinition>("StatListDefinition");
  engine::types::Register<EnumDefinition>("EnumDefinition");
  engine::types::Register<EnumPropertyDefinition>("EnumPropertyDefinition");
  engine::types::Register<BaseObjectDefinition>("BaseObjectDefinition");
  engine::types::Register<StatDetail>("StatDetail");
  engine::types::Register<StatListDetail>("StatListDetail");
  engine::types::Register<AttributeDetail>("AttributeDetail");
  engine::types::Register<ReferenceDetail>("ReferenceDetail");
  engine::types::Register<EnumDetail>("EnumDetail");
}

}  // namespace orvix

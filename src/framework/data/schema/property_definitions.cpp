#include "framework/data/schema/property_definitions.h"

namespace orvix {

void BaseDefinition::Reflect(engine::TypeInfo<BaseDefinition>& type) { type.Base<BaseData>(); }

void StatDefinition::Reflect(engine::TypeInfo<StatDefinition>& type) {
  type.Base<BaseDefinition>()
      .Field("displayName", &StatDefinition::displayName)
      .Field("displayIcon", &StatDefinition::displayIcon)
      .Field("type", &StatDefinition::type)
      .Field("initValue", &StatDefinition::initValue)
      .Field("safe", &StatDefinition::safe)
      .Field("deletable", &StatDefinition::deletable)
      .Field("sync", &StatDefinition::sync)
      .Field("layer", &StatDefinition::layer)
      .Field("progress", &StatDefinition::progress)
      .Field("progressType", &StatDefinition::progressType)
      .Field("lockContent", &StatDefinition::lockContent)
      .Field("savable", &StatDefinition::savable)
      .Field("distinct", &StatDefinition::distinct)
      .Field("colWidth", &StatDefinition::colWidth);
}

void AttributeDefinition::Reflect(engine::TypeInfo<AttributeDefinition>& type) {
  type.Base<BaseData>()
      .Field("displayName", &AttributeDefinition::displayName)
      .Field("displayIcon", &AttributeDefinition::displayIcon)
      .Field("deletable", &AttributeDefinition::deletable)
      .Field("sync", &AttributeDefinition::sync)
      .Field("type", &AttributeDefinition::type)
      .Field("initValue", &AttributeDefinition::initValue)
      .Field("colWidth", &AttributeDefinition::colWidth);
}

void ReferenceDefinition::Reflect(engine::TypeInfo<ReferenceDefinition>& type) {
  type.Base<BaseDefinition>()
      .Field("itemDefinitionId", &ReferenceDefinition::itemDefinitionId)
      .Field("colWidth", &ReferenceDefinition::colWidth);
}

void AssetReferenceDefinition::Reflect(engine::TypeInfo<AssetReferenceDefinition>& type) {
  type.Base<BaseData>()
      .Field("displayName", &AssetReferenceDefinition::displayName)
      .Field("displayIcon", &AssetReferenceDefinition::displayIcon)
      .Field("type", &AssetReferenceDefinition::type)
      .Field("colWidth", &AssetReferenceDefinition::colWidth);
}

void StatListDefinition::Reflect(engine::TypeInfo<StatListDefinition>& type) {
  type.Base<BaseDefinition>()
      .Field("displayName", &StatListDefinition::displayName)
      .Field("displayIcon", &StatListDefinition::displayIcon)
      .Field("type", &StatListDefinition::type);
}

}  // namespace orvix

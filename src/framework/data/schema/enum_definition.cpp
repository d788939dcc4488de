/*
 * Ties an enumeration property, which saves just an id, to the enumeration that the game's
 * definition asset holds under that id.
 */
#include "framework/data/schema/enum_definition.h"

#include "framework/data/definitions/game_definition_asset.h"

namespace orvix {

std::shared_ptr<EnumDefinition> FindEnumDefinition(int id) {
  GameDefinitionAsset* asset = GameDefinitionAsset::Ins();
  return asset ? asset->FindEnum(id) : nullptr;
}

void EnumDefinition::Reflect(engine::TypeInfo<EnumDefinition>& type) {
  type.Base<BaseDefinition>()
      .Field("stringList", &EnumDefinition::stringList)
      .Field("colWidth", &EnumDefinition::colWidth);
}

void EnumPropertyDefinition::Reflect(engine::TypeInfo<EnumPropertyDefinition>& type) {
  type.Base<BaseData>()
      .Field("definitionId", &EnumPropertyDefinition::definitionId)
      .Field("savable", &EnumPropertyDefinition::savable)
      .Field("distinct", &EnumPropertyDefinition::distinct)
      .Field("colWidth", &EnumPropertyDefinition::colWidth);
}

const std::shared_ptr<EnumDefinition>& EnumPropertyDefinition::Definition() const {
  // definition_ is not a reflected field, so it is never saved with the property. Once set, it is
  // not looked up again, even if definitionId changes.
  if (!definition_) definition_ = FindEnumDefinition(definitionId);
  return definition_;
}

}  // namespace orvix

#include "framework/data/schema/enum_definition.h"

#include "engine/core/process_reset.h"

namespace orvix {
namespace {

EnumDefinitionSource& Source() {
  static engine::ProcessState<EnumDefinitionSource> source;
  return source.Get();
}

}  // namespace

void SetEnumDefinitionSource(EnumDefinitionSource source) { Source() = std::move(source); }

std::shared_ptr<EnumDefinition> FindEnumDefinition(int id) {
  const EnumDefinitionSource& source = Source();
  const std::vector<std::shared_ptr<EnumDefinition>>* enums = source ? source() : nullptr;
  if (!enums) return nullptr;
  for (const auto& definition : *enums) {
    if (definition && definition->id == id) return definition;
  }
  return nullptr;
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
  if (!definition_) definition_ = FindEnumDefinition(definitionId);
  return definition_;
}

}  // namespace orvix

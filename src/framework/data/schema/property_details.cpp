#include "framework/data/schema/property_details.h"

#include "engine/core/log.h"

namespace orvix {

void StatDetail::Reflect(engine::TypeInfo<StatDetail>& type) {
  type.Field("id", &StatDetail::id)
      .Field("name", &StatDetail::name)
      .Field("value", &StatDetail::value)
      .Field("distinct", &StatDetail::distinct);
}

void StatListDetail::Reflect(engine::TypeInfo<StatListDetail>& type) {
  type.Field("name", &StatListDetail::name).Field("values", &StatListDetail::values);
}

std::shared_ptr<StatListDetail> StatListDetail::Clone() const {
  auto copy = std::make_shared<StatListDetail>(name);
  copy->values = values;
  return copy;
}

void AttributeDetail::Reflect(engine::TypeInfo<AttributeDetail>& type) {
  type.Field("id", &AttributeDetail::id).Field("name", &AttributeDetail::name).Field("value", &AttributeDetail::value);
}

void ReferenceDetail::Reflect(engine::TypeInfo<ReferenceDetail>& type) {
  type.Field("id", &ReferenceDetail::id)
      .Field("name", &ReferenceDetail::name)
      .Field("itemDefinitionId", &ReferenceDetail::itemDefinitionId)
      .Field("referenceId", &ReferenceDetail::referenceId);
}

void EnumDetail::Reflect(engine::TypeInfo<EnumDetail>& type) {
  type.Field("id", &EnumDetail::id_)
      .Field("name", &EnumDetail::name)
      .Field("definitionId", &EnumDetail::definitionId)
      .Field("distinct", &EnumDetail::distinct);
}

EnumDetail::EnumDetail(const EnumPropertyDefinition& property) : definitionId(property.definitionId), id_(property.id) {
  const std::shared_ptr<EnumDefinition>& definition = Definition();
  if (definition && !definition->stringList.empty()) {
    name = definition->stringList.front();
  } else {
    engine::LogWarning("Enum property {} has no values in enumeration {}", property.name, definitionId);
  }
}

const std::shared_ptr<EnumDefinition>& EnumDetail::Definition() const {
  if (!definition_) definition_ = FindEnumDefinition(definitionId);
  return definition_;
}

}  // namespace orvix

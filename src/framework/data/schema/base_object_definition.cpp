/*
 * Keeps two views of an object kind's properties in step: five typed lists, which are saved, and
 * one merged list, which is not. The load and save hooks each rebuild one view wholly from the
 * other, so an edit made only to the view being rebuilt is lost. The Find methods search the typed
 * lists, so a property added only to propertyDefinitions is not found until OnBeforeSerialize has
 * run.
 */
#include "framework/data/schema/base_object_definition.h"

#include "framework/data/record_lookup.h"

namespace orvix {
namespace {

template <typename D>
void AppendEntries(std::vector<PropertyDefinition>& merged, const std::vector<std::shared_ptr<D>>& list) {
  for (const auto& entry : list) {
    if (entry) merged.emplace_back(entry);
  }
}

template <typename D>
void AppendWrapped(std::vector<std::shared_ptr<D>>& list, const std::shared_ptr<D>& wrapped) {
  // The definition that belongs to the property's type can be null; skipping it keeps null entries
  // out of the saved lists.
  if (wrapped) list.push_back(wrapped);
}

}  // namespace

void BaseObjectDefinition::Reflect(engine::TypeInfo<BaseObjectDefinition>& type) {
  type.Base<BaseDefinition>()
      .Field("stats", &BaseObjectDefinition::stats)
      .Field("attributes", &BaseObjectDefinition::attributes)
      .Field("assetRefs", &BaseObjectDefinition::assetRefs)
      .Field("refs", &BaseObjectDefinition::refs)
      .Field("enums", &BaseObjectDefinition::enums)
      .BeforeSave(&BaseObjectDefinition::OnBeforeSerialize)
      .AfterLoad(&BaseObjectDefinition::OnAfterDeserialize);
}

void BaseObjectDefinition::OnAfterDeserialize() {
  // Cleared first, or a second DoDeserialize would list each property twice.
  propertyDefinitions.clear();
  AppendEntries(propertyDefinitions, stats);
  AppendEntries(propertyDefinitions, attributes);
  AppendEntries(propertyDefinitions, refs);
  AppendEntries(propertyDefinitions, assetRefs);
  AppendEntries(propertyDefinitions, enums);
}

void BaseObjectDefinition::OnBeforeSerialize() {
  // An empty merged list leaves all five typed lists empty, so it has to be filled before a save.
  stats.clear();
  attributes.clear();
  refs.clear();
  assetRefs.clear();
  enums.clear();
  // Order is kept within a kind but not across kinds: stat A, enum E, stat B are saved as stats A,
  // B and enum E, and load back as A, B, E.
  for (const PropertyDefinition& property : propertyDefinitions) {
    switch (property.type) {
      case PropertyType::Stat: AppendWrapped(stats, property.statDefinition); break;
      case PropertyType::Attribute: AppendWrapped(attributes, property.attributeDefinition); break;
      case PropertyType::Reference: AppendWrapped(refs, property.referenceDefinition); break;
      case PropertyType::Enum: AppendWrapped(enums, property.enumPropertyDefinition); break;
      case PropertyType::AssetReference: AppendWrapped(assetRefs, property.assetReferenceDefinition); break;
    }
  }
}

std::shared_ptr<StatDefinition> BaseObjectDefinition::FindStat(int id) const { return FirstWithId(stats, id); }
std::shared_ptr<StatDefinition> BaseObjectDefinition::FindStat(std::string_view name) const {
  return FirstNamed(stats, name);
}

std::shared_ptr<AttributeDefinition> BaseObjectDefinition::FindAttribute(int id) const {
  return FirstWithId(attributes, id);
}
std::shared_ptr<AttributeDefinition> BaseObjectDefinition::FindAttribute(std::string_view name) const {
  return FirstNamed(attributes, name);
}

std::shared_ptr<ReferenceDefinition> BaseObjectDefinition::FindRef(int id) const { return FirstWithId(refs, id); }
std::shared_ptr<ReferenceDefinition> BaseObjectDefinition::FindRef(std::string_view name) const {
  return FirstNamed(refs, name);
}

std::shared_ptr<EnumPropertyDefinition> BaseObjectDefinition::FindEnum(int id) const { return FirstWithId(enums, id); }
std::shared_ptr<EnumPropertyDefinition> BaseObjectDefinition::FindEnum(std::string_view name) const {
  return FirstNamed(enums, name);
}

}  // namespace orvix

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/schema/enum_definition.h"
#include "framework/data/schema/property_definition.h"
#include "framework/data/schema/property_definitions.h"

namespace orvix {

// The schema of an object kind: which stats, attributes, references, enumerations and asset references its
// objects carry. The typed lists are what is saved; the merged list is what the designer tables edit. Loading
// rebuilds the merged list from the typed ones, and saving rebuilds the typed lists from the merged one, so a
// change made to a typed list in code must be followed by DoDeserialize before the record is written again.
class BaseObjectDefinition : public BaseDefinition {
 public:
  static void Reflect(engine::TypeInfo<BaseObjectDefinition>& type);

  BaseObjectDefinition() = default;
  explicit BaseObjectDefinition(std::string name) : BaseDefinition(std::move(name)) {}

  // Run before the record is written: the typed lists from the merged one.
  virtual void OnBeforeSerialize();
  // Run after the record is read: the merged list from the typed ones, grouped by kind.
  virtual void OnAfterDeserialize();
  void DoDeserialize() { OnAfterDeserialize(); }

  // The first entry with that id or that exact name; null when none has it.
  std::shared_ptr<StatDefinition> FindStat(int id) const;
  std::shared_ptr<StatDefinition> FindStat(std::string_view name) const;
  std::shared_ptr<AttributeDefinition> FindAttribute(int id) const;
  std::shared_ptr<AttributeDefinition> FindAttribute(std::string_view name) const;
  std::shared_ptr<ReferenceDefinition> FindRef(int id) const;
  std::shared_ptr<ReferenceDefinition> FindRef(std::string_view name) const;
  std::shared_ptr<EnumPropertyDefinition> FindEnum(int id) const;
  std::shared_ptr<EnumPropertyDefinition> FindEnum(std::string_view name) const;

  std::vector<std::shared_ptr<StatDefinition>> stats;
  std::vector<std::shared_ptr<AttributeDefinition>> attributes;
  std::vector<std::shared_ptr<AssetReferenceDefinition>> assetRefs;
  std::vector<std::shared_ptr<ReferenceDefinition>> refs;
  std::vector<std::shared_ptr<EnumPropertyDefinition>> enums;
  std::vector<PropertyDefinition> propertyDefinitions;
};

}  // namespace orvix

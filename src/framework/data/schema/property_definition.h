#pragma once

#include <memory>
#include <string>

#include "framework/data/schema/enum_definition.h"
#include "framework/data/schema/property_definitions.h"

namespace orvix {

// One property of a schema, of any kind: the entry the designer tables edit. It wraps the very definition its
// kind's list holds; the slots of the other kinds hold fresh empty definitions and mean nothing. Never saved.
class PropertyDefinition {
 public:
  // A stat entry whose five fresh definitions each draw a random id.
  PropertyDefinition();
  // Each wraps a definition that is not null.
  explicit PropertyDefinition(std::shared_ptr<StatDefinition> definition);
  explicit PropertyDefinition(std::shared_ptr<AttributeDefinition> definition);
  explicit PropertyDefinition(std::shared_ptr<ReferenceDefinition> definition);
  explicit PropertyDefinition(std::shared_ptr<EnumPropertyDefinition> definition);
  explicit PropertyDefinition(std::shared_ptr<AssetReferenceDefinition> definition);

  // -1 for an entry of no known kind.
  int Id() const;
  std::string Name() const;
  void SetName(std::string name);
  // "Item" for references, "Enum" for enumerations, else the member name of the wrapped definition's type.
  std::string ValueType() const;
  // References read "Item Id" and enumerations nothing; neither takes a new one.
  std::string DisplayName() const;
  void SetDisplayName(std::string displayName);
  engine::SpriteName DisplayIcon() const;
  void SetDisplayIcon(engine::SpriteName icon);
  int ColWidth() const;
  void SetColWidth(int width);
  bool Sync() const { return sync_; }
  // Stats and attributes also take the switch into their definition.
  void SetSync(bool sync);

  PropertyType type = PropertyType::Stat;
  std::shared_ptr<StatDefinition> statDefinition;
  std::shared_ptr<AttributeDefinition> attributeDefinition;
  std::shared_ptr<ReferenceDefinition> referenceDefinition;
  std::shared_ptr<AssetReferenceDefinition> assetReferenceDefinition;
  std::shared_ptr<EnumPropertyDefinition> enumPropertyDefinition;
  bool deletable = true;
  // Whether the designer tables offer the sync switch.
  bool drawSync = true;

 private:
  void FillEmptySlots();
  // The definition of the entry's kind; null for no known kind.
  BaseData* Wrapped() const;

  bool sync_ = false;
};

}  // namespace orvix

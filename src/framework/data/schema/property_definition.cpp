#include "framework/data/schema/property_definition.h"

namespace orvix {
namespace {

// The only attribute whose mirroring the designer may not switch: the player's id always goes to the cloud.
constexpr const char* kUserIdAttribute = "UserId";

}  // namespace

void PropertyDefinition::FillEmptySlots() {
  statDefinition = std::make_shared<StatDefinition>();
  attributeDefinition = std::make_shared<AttributeDefinition>();
  referenceDefinition = std::make_shared<ReferenceDefinition>();
  assetReferenceDefinition = std::make_shared<AssetReferenceDefinition>();
  enumPropertyDefinition = std::make_shared<EnumPropertyDefinition>();
}

PropertyDefinition::PropertyDefinition() {
  FillEmptySlots();
  // Drawn one after another, in this order, so that one seed gives the same ids.
  statDefinition->id = NewRecordId();
  attributeDefinition->id = NewRecordId();
  referenceDefinition->id = NewRecordId();
  assetReferenceDefinition->id = NewRecordId();
  enumPropertyDefinition->id = NewRecordId();
}

PropertyDefinition::PropertyDefinition(std::shared_ptr<StatDefinition> definition) {
  FillEmptySlots();
  deletable = definition->deletable;
  sync_ = definition->sync;
  statDefinition = std::move(definition);
}

PropertyDefinition::PropertyDefinition(std::shared_ptr<AttributeDefinition> definition)
    : type(PropertyType::Attribute) {
  FillEmptySlots();
  deletable = definition->deletable;
  sync_ = definition->sync;
  drawSync = definition->name != kUserIdAttribute && definition->type == AttributeType::String;
  attributeDefinition = std::move(definition);
}

PropertyDefinition::PropertyDefinition(std::shared_ptr<ReferenceDefinition> definition)
    : type(PropertyType::Reference) {
  FillEmptySlots();
  referenceDefinition = std::move(definition);
}

PropertyDefinition::PropertyDefinition(std::shared_ptr<EnumPropertyDefinition> definition) : type(PropertyType::Enum) {
  FillEmptySlots();
  enumPropertyDefinition = std::move(definition);
}

PropertyDefinition::PropertyDefinition(std::shared_ptr<AssetReferenceDefinition> definition)
    : type(PropertyType::AssetReference) {
  FillEmptySlots();
  assetReferenceDefinition = std::move(definition);
}

BaseData* PropertyDefinition::Wrapped() const {
  switch (type) {
    case PropertyType::Stat: return statDefinition.get();
    case PropertyType::Attribute: return attributeDefinition.get();
    case PropertyType::Reference: return referenceDefinition.get();
    case PropertyType::Enum: return enumPropertyDefinition.get();
    case PropertyType::AssetReference: return assetReferenceDefinition.get();
  }
  return nullptr;
}

int PropertyDefinition::Id() const {
  const BaseData* wrapped = Wrapped();
  return wrapped ? wrapped->id : -1;
}

std::string PropertyDefinition::Name() const {
  const BaseData* wrapped = Wrapped();
  return wrapped ? wrapped->name : std::string();
}

void PropertyDefinition::SetName(std::string name) {
  if (BaseData* wrapped = Wrapped()) wrapped->name = std::move(name);
}

std::string PropertyDefinition::ValueType() const {
  if (!Wrapped()) return "";
  switch (type) {
    case PropertyType::Stat: return KindName(statDefinition->type);
    case PropertyType::Attribute: return KindName(attributeDefinition->type);
    case PropertyType::Reference: return "Item";
    case PropertyType::Enum: return "Enum";
    case PropertyType::AssetReference: return KindName(assetReferenceDefinition->type);
  }
  return "";
}

std::string PropertyDefinition::DisplayName() const {
  if (!Wrapped()) return "";
  switch (type) {
    case PropertyType::Stat: return statDefinition->displayName;
    case PropertyType::Attribute: return attributeDefinition->displayName;
    case PropertyType::Reference: return "Item Id";
    case PropertyType::AssetReference: return assetReferenceDefinition->displayName;
    case PropertyType::Enum: break;
  }
  return "";
}

void PropertyDefinition::SetDisplayName(std::string displayName) {
  if (!Wrapped()) return;
  if (type == PropertyType::Stat) statDefinition->displayName = std::move(displayName);
  if (type == PropertyType::Attribute) attributeDefinition->displayName = std::move(displayName);
  if (type == PropertyType::AssetReference) assetReferenceDefinition->displayName = std::move(displayName);
}

engine::SpriteName PropertyDefinition::DisplayIcon() const {
  if (!Wrapped()) return {};
  if (type == PropertyType::Stat) return statDefinition->displayIcon;
  if (type == PropertyType::Attribute) return attributeDefinition->displayIcon;
  if (type == PropertyType::AssetReference) return assetReferenceDefinition->displayIcon;
  return {};
}

void PropertyDefinition::SetDisplayIcon(engine::SpriteName icon) {
  if (!Wrapped()) return;
  if (type == PropertyType::Stat) statDefinition->displayIcon = std::move(icon);
  if (type == PropertyType::Attribute) attributeDefinition->displayIcon = std::move(icon);
  if (type == PropertyType::AssetReference) assetReferenceDefinition->displayIcon = std::move(icon);
}

int PropertyDefinition::ColWidth() const {
  if (!Wrapped()) return kDefaultColumnWidth;
  switch (type) {
    case PropertyType::Stat: return statDefinition->colWidth;
    case PropertyType::Attribute: return attributeDefinition->colWidth;
    case PropertyType::Reference: return referenceDefinition->colWidth;
    case PropertyType::Enum: return enumPropertyDefinition->colWidth;
    case PropertyType::AssetReference: return assetReferenceDefinition->colWidth;
  }
  return kDefaultColumnWidth;
}

void PropertyDefinition::SetColWidth(int width) {
  if (!Wrapped()) return;
  switch (type) {
    case PropertyType::Stat: statDefinition->colWidth = width; break;
    case PropertyType::Attribute: attributeDefinition->colWidth = width; break;
    case PropertyType::Reference: referenceDefinition->colWidth = width; break;
    case PropertyType::Enum: enumPropertyDefinition->colWidth = width; break;
    case PropertyType::AssetReference: assetReferenceDefinition->colWidth = width; break;
  }
}

void PropertyDefinition::SetSync(bool sync) {
  sync_ = sync;
  if (type == PropertyType::Stat && statDefinition) statDefinition->sync = sync;
  if (type == PropertyType::Attribute && attributeDefinition) attributeDefinition->sync = sync;
}

}  // namespace orvix

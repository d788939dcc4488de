#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/canvas/sprite_info.h"
#include "engine/core/object.h"
#include "framework/data/assets/asset_reference_detail.h"
#include "framework/data/assets/base_detail.h"
#include "framework/data/assets/flexible_asset.h"
#include "framework/data/items/item_definition.h"
#include "framework/data/items/item_extend_config.h"
#include "framework/data/schema/property_details.h"

namespace engine {
class SceneObject;
}

namespace orvix {

// One item of the catalogue: its shown name and picture, the player's starting amount and limit, and one value
// per property of its kind. Records live in shared pointers (the asset reads them so), which the UI template
// hands to its widget.
class ItemDetail : public BaseDetail<ItemDefinition>, public std::enable_shared_from_this<ItemDetail> {
 public:
  static void Reflect(engine::TypeInfo<ItemDetail>& type);

  ItemDetail() = default;
  // A record of the kind: its name, its starting amount and limit, and one value per property, stats first,
  // then attributes, references, asset references and enumerations, each in schema order.
  explicit ItemDetail(const ItemDefinition& definition);

  std::string ToString() const override { return name; }
  // The kind of that id in the item catalogue, or null.
  std::shared_ptr<ItemDefinition> GetDefinition(int definitionId) const override;

  // For a kind unlocked by progress, looked up by unlockContentId on first read and kept; otherwise null until
  // one is written. Writing keeps the record and takes its id (-1 for null).
  std::shared_ptr<BaseData> UnlockContent() const;
  void SetUnlockContent(std::shared_ptr<BaseData> content);

  // The first value entry of that property id, or null. The asset-reference and enumeration lookups carry a Get
  // prefix: a member named AssetReference or EnumDetail would hide the class of that name inside this one.
  std::shared_ptr<StatDetail> Stat(int id) const;
  std::shared_ptr<StatDetail> Stat(const StatDefinition& definition) const { return Stat(definition.id); }
  void AddStat(const StatDefinition& definition);
  void RemoveStat(const StatDefinition& definition);
  std::shared_ptr<AttributeDetail> Attr(int id) const;
  std::shared_ptr<AttributeDetail> Attr(const AttributeDefinition& definition) const { return Attr(definition.id); }
  void AddAttr(const AttributeDefinition& definition);
  void RemoveAttr(const AttributeDefinition& definition);
  std::shared_ptr<AssetReferenceDetail> GetAssetReference(int id) const;
  std::shared_ptr<AssetReferenceDetail> GetAssetReference(const AssetReferenceDefinition& definition) const {
    return GetAssetReference(definition.id);
  }
  void AddAssetReference(const AssetReferenceDefinition& definition);
  void RemoveAssetReference(const AssetReferenceDefinition& definition);
  std::shared_ptr<ReferenceDetail> Reference(int id) const;
  std::shared_ptr<ReferenceDetail> Reference(const ReferenceDefinition& definition) const {
    return Reference(definition.id);
  }
  void AddRef(const ReferenceDefinition& definition);
  void RemoveRef(const ReferenceDefinition& definition);
  std::shared_ptr<EnumDetail> GetEnumDetail(int id) const;
  void AddEnum(const EnumPropertyDefinition& definition);
  void RemoveEnum(const EnumPropertyDefinition& definition);

  // The value of enumeration property enumId as an E, parsed from the chosen name and kept once it parses. A
  // missing entry or a name that is not a value of E gives E's zero value and keeps nothing. Reading a kept
  // value as another enumeration throws InvalidCastError.
  template <typename E>
  E Type(int enumId) const;

  // The kind's widget made for this record under the shared template container, made again when the engine has
  // destroyed it; null when the kind has no template. Throws engine::LoadError for a broken template.
  engine::SceneObject* UITemplate() const;
  // The object that holds every record's widget, made once and kept across scene loads.
  static engine::SceneObject& EnsureTemplateContainer();

  std::string displayName;
  engine::SpriteName icon;
  int initAmount = 0;
  int capacity = -1;
  bool active = true;
  int unlockContentId = -1;
  std::vector<std::shared_ptr<StatDetail>> stats;
  std::vector<std::shared_ptr<ReferenceDetail>> refs;
  std::vector<std::shared_ptr<AttributeDetail>> attributes;
  std::vector<std::shared_ptr<AssetReferenceDetail>> assetReferences;
  std::vector<std::shared_ptr<EnumDetail>> enums;
  FlexibleAsset<ItemExtendConfig> extendConfig;

 private:
  struct CachedEnum {
    const std::type_info* type = &typeid(void);
    std::int64_t value = 0;
  };

  [[noreturn]] static void ThrowEnumReadAs(int enumId, const std::type_info& held, const std::type_info& asked);

  mutable std::map<int, CachedEnum> _enumTypes;
  mutable std::shared_ptr<BaseData> _unlockContent;
  mutable engine::Handle<engine::SceneObject> _uiObject;
};

template <typename E>
E ItemDetail::Type(int enumId) const {
  if (auto cached = _enumTypes.find(enumId); cached != _enumTypes.end()) {
    if (*cached->second.type != typeid(E)) ThrowEnumReadAs(enumId, *cached->second.type, typeid(E));
    return static_cast<E>(cached->second.value);
  }
  std::shared_ptr<EnumDetail> entry = GetEnumDetail(enumId);
  if (!entry) return E{};
  for (const auto& [valueName, value] : engine::EnumNames<E>::names) {
    if (valueName == entry->name) {
      _enumTypes[enumId] = {&typeid(E), static_cast<std::int64_t>(value)};
      return value;
    }
  }
  return E{};
}

}  // namespace orvix

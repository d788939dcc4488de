/*
 * Builds item records from their kind and resolves what a record only names: its kind, its unlock
 * content and its widget. The constructor makes one entry per schema property, and the lookups and
 * removals then find entries by property id. Unlock content and the widget are fetched on first
 * use and kept in mutable members, so const reads can fill them. The widgets of the records hang
 * under one shared container object, which is made when first needed.
 */
#include "framework/data/items/item_detail.h"

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/data/items/item_asset.h"
#include "framework/data/items/ui_item_detail.h"
#include "framework/data/record_lookup.h"
#include "framework/data/singleton_component.h"
#include "framework/data/unlock/unlock_content_asset.h"
#include "framework/data/values/invalid_cast.h"

namespace orvix {
namespace {

// Takes out one entry at most: with ids 4, 7, 4, removing 4 leaves 7, 4. An id that is not there
// changes nothing.
template <typename D>
void RemoveWithId(std::vector<std::shared_ptr<D>>& list, int id) {
  std::shared_ptr<D> found = FirstWithId(list, id);
  if (found) RemoveFirst(list, found);
}

// Returns a reference to the one shared handle, so that EnsureTemplateContainer can store a new
// object in it.
engine::Handle<engine::SceneObject>& TemplateContainer() {
  static engine::ProcessState<engine::Handle<engine::SceneObject>> container;
  return container.Get();
}

// An object already being destroyed counts as gone, though its handle may still reach it;
// otherwise a caller could be given a dying object.
bool IsGone(const engine::SceneObject* object) { return !object || object->IsDestroying(); }

std::shared_ptr<BaseData> FindUnlockContent(int unlockContentId) {
  UnlockContentAsset* asset = UnlockContentAsset::Ins();
  return asset ? asset->FindContent(unlockContentId) : nullptr;
}

}  // namespace

void ItemDetail::Reflect(engine::TypeInfo<ItemDetail>& type) {
  ReflectDetail(type);
  type.Field("displayName", &ItemDetail::displayName)
      .Field("icon", &ItemDetail::icon)
      .Field("initAmount", &ItemDetail::initAmount)
      .Field("capacity", &ItemDetail::capacity)
      .Field("active", &ItemDetail::active)
      .Field("unlockContentId", &ItemDetail::unlockContentId)
      .Field("stats", &ItemDetail::stats)
      .Field("refs", &ItemDetail::refs)
      .Field("attributes", &ItemDetail::attributes)
      .Field("assetReferences", &ItemDetail::assetReferences)
      .Field("enums", &ItemDetail::enums)
      .Field("extendConfig", &ItemDetail::extendConfig);
}

// Null schema entries are skipped, so a record can have fewer entries than its kind has slots. The
// amounts are copied once and do not follow the kind afterwards.
ItemDetail::ItemDetail(const ItemDefinition& definition)
    : BaseDetail(definition), initAmount(definition.init), capacity(definition.capacity) {
  for (const auto& stat : definition.stats) {
    if (stat) AddStat(*stat);
  }
  for (const auto& attribute : definition.attributes) {
    if (attribute) AddAttr(*attribute);
  }
  for (const auto& reference : definition.refs) {
    if (reference) AddRef(*reference);
  }
  for (const auto& assetReference : definition.assetRefs) {
    if (assetReference) AddAssetReference(*assetReference);
  }
  for (const auto& property : definition.enums) {
    if (property) AddEnum(*property);
  }
}

std::shared_ptr<ItemDefinition> ItemDetail::GetDefinition(int definitionId) const {
  ItemAsset* asset = ItemAsset::Ins();
  return asset ? asset->FindDefinition(definitionId) : nullptr;
}

std::shared_ptr<BaseData> ItemDetail::UnlockContent() const {
  // Only a found record is kept. After a failed lookup the member is still null, so the next read
  // tries again; once one is kept, a direct change of unlockContentId no longer has an effect
  // here.
  if (!_unlockContent) {
    std::shared_ptr<ItemDefinition> kind = Definition();
    if (kind && kind->unlockedByProgress) _unlockContent = FindUnlockContent(unlockContentId);
  }
  return _unlockContent;
}

void ItemDetail::SetUnlockContent(std::shared_ptr<BaseData> content) {
  // The id has to be read before the move below, which leaves content empty.
  unlockContentId = content ? content->id : -1;
  _unlockContent = std::move(content);
}

std::shared_ptr<StatDetail> ItemDetail::Stat(int id) const { return FirstWithId(stats, id); }
void ItemDetail::AddStat(const StatDefinition& definition) {
  stats.push_back(std::make_shared<StatDetail>(definition));
}
void ItemDetail::RemoveStat(const StatDefinition& definition) { RemoveWithId(stats, definition.id); }

std::shared_ptr<AttributeDetail> ItemDetail::Attr(int id) const { return FirstWithId(attributes, id); }
void ItemDetail::AddAttr(const AttributeDefinition& definition) {
  attributes.push_back(std::make_shared<AttributeDetail>(definition));
}
void ItemDetail::RemoveAttr(const AttributeDefinition& definition) { RemoveWithId(attributes, definition.id); }

std::shared_ptr<AssetReferenceDetail> ItemDetail::GetAssetReference(int id) const {
  return FirstWithId(assetReferences, id);
}
void ItemDetail::AddAssetReference(const AssetReferenceDefinition& definition) {
  assetReferences.push_back(std::make_shared<AssetReferenceDetail>(definition));
}
void ItemDetail::RemoveAssetReference(const AssetReferenceDefinition& definition) {
  RemoveWithId(assetReferences, definition.id);
}

std::shared_ptr<ReferenceDetail> ItemDetail::Reference(int id) const { return FirstWithId(refs, id); }
void ItemDetail::AddRef(const ReferenceDefinition& definition) {
  refs.push_back(std::make_shared<ReferenceDetail>(definition));
}
void ItemDetail::RemoveRef(const ReferenceDefinition& definition) { RemoveWithId(refs, definition.id); }

std::shared_ptr<EnumDetail> ItemDetail::GetEnumDetail(int id) const {
  // Entries are compared through Id(), and null ones are passed over.
  for (const auto& entry : enums) {
    if (entry && entry->Id() == id) return entry;
  }
  return nullptr;
}
void ItemDetail::AddEnum(const EnumPropertyDefinition& definition) {
  enums.push_back(std::make_shared<EnumDetail>(definition));
}
void ItemDetail::RemoveEnum(const EnumPropertyDefinition& definition) {
  std::shared_ptr<EnumDetail> found = GetEnumDetail(definition.id);
  if (found) RemoveFirst(enums, found);
}

// Called by Type when a value kept as one enumeration is read as another; the message names both
// classes and the property id.
void ItemDetail::ThrowEnumReadAs(int enumId, const std::type_info& held, const std::type_info& asked) {
  throw InvalidCastError("Enum " + std::to_string(enumId) + " holds a " + FullClassName(held) + ", not a " +
                         FullClassName(asked));
}

engine::SceneObject& ItemDetail::EnsureTemplateContainer() {
  engine::Handle<engine::SceneObject>& container = TemplateContainer();
  // The handle may outlive its object, so it is checked on every call and a new container replaces
  // one that is gone.
  if (engine::SceneObject* alive = container.Get(); !IsGone(alive)) return *alive;
  engine::SceneObject& made = engine::World::Get().CreateObject("UITemplateContainer");
  // Without this a scene load would take the container away, and the widgets under it too.
  engine::World::Get().KeepAcrossLoads(made);
  container = engine::Handle<engine::SceneObject>(made);
  return made;
}

engine::SceneObject* ItemDetail::UITemplate() const {
  std::shared_ptr<ItemDefinition> kind = Definition();
  // The kind is checked before the kept widget, so a kind that has lost its template gives null
  // even when a widget was made earlier.
  if (!kind || kind->uiTemplate.name.empty()) return nullptr;
  if (engine::SceneObject* cached = _uiObject.Get(); !IsGone(cached)) return cached;
  engine::SceneObject& made = engine::scene::Instantiate(kind->uiTemplate.name, &EnsureTemplateContainer());
  made.SetName(name);
  auto* widget = made.GetComponent<UIItemDetail>();
  if (!widget) {
    // The handle is not set on this path, so every further call makes the object, logs and
    // destroys it again.
    engine::LogError("Item template {} of {} has no UIItemDetail", kind->uiTemplate.name, kind->name);
    made.Destroy();
    return nullptr;
  }
  // shared_from_this needs the record to be owned by a shared pointer and throws std::bad_weak_ptr
  // otherwise. In this const method it gives a pointer to const, hence the cast for the widget.
  widget->SetItemDetail(std::const_pointer_cast<ItemDetail>(shared_from_this()));
  _uiObject = engine::Handle<engine::SceneObject>(made);
  return &made;
}

}  // namespace orvix

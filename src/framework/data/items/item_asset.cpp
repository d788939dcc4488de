/*
 * Groups the loaded item records by kind and answers lookups by id, name, kind and unlock
 * condition. Init builds the grouping from the record and kind lists, so those must be filled
 * first; the lookups by kind and by unlock condition then read the groups, while Find reads the
 * flat list. A change made straight to the items list does not reach the groups until Init runs
 * again.
 */
#include "framework/data/items/item_asset.h"

#include <algorithm>

#include "framework/data/record_lookup.h"

namespace orvix {

void ItemAsset::Reflect(engine::TypeInfo<ItemAsset>& type) {
  type.Field("definitions", &ItemAsset::definitions)
      .Field("items", &ItemAsset::items)
      .Field("itemRandoms", &ItemAsset::itemRandoms);
}

void ItemAsset::Init() {
  definitionItemsMap.Clear();
  // The loop walks a copy because dropping a record changes items, which would upset a loop
  // running over it.
  std::vector<std::shared_ptr<ItemDetail>> records = items;
  for (const auto& record : records) {
    // A null record counts as one without a kind, so it is dropped as well.
    std::shared_ptr<ItemDefinition> kind = record ? FindDefinition(record->definitionId) : nullptr;
    if (kind) {
      GetOrCreateList(kind)->push_back(record);
    } else {
      RemoveFirst(items, record);
    }
  }
}

std::shared_ptr<ItemDefinition> ItemAsset::FindDefinition(int id) const { return FirstWithId(definitions, id); }

std::shared_ptr<ItemDefinition> ItemAsset::FindDefinition(std::string_view name) const {
  for (const auto& definition : definitions) {
    if (definition && definition->name == name) return definition;
  }
  return nullptr;
}

std::shared_ptr<ItemDetail> ItemAsset::Find(int id) const { return FirstWithId(items, id); }

GroupList<ItemDetail> ItemAsset::GetOrCreateList(const std::shared_ptr<ItemDefinition>& definition) {
  GroupList<ItemDetail>& list = definitionItemsMap[definition];
  if (!list) list = std::make_shared<std::vector<std::shared_ptr<ItemDetail>>>();
  return list;
}

std::vector<std::shared_ptr<ItemDetail>> ItemAsset::FindByDefinition(const std::shared_ptr<ItemDefinition>& definition,
                                                                     const ItemSelector& selector) {
  if (!definition) return {};
  std::vector<std::shared_ptr<ItemDetail>> found;
  // Asking about a kind that has no group yet enters an empty one, which is why this method is not
  // const.
  for (const auto& record : *GetOrCreateList(definition)) {
    if (record && (!selector || selector(*record))) found.push_back(record);
  }
  return found;
}

std::vector<std::shared_ptr<ItemDetail>> ItemAsset::FindByDefinition(int definitionId) {
  return FindByDefinition(FindDefinition(definitionId));
}

std::vector<std::shared_ptr<ItemDetail>> ItemAsset::FindByDefinition(std::string_view itemDefinitionName,
                                                                     const ItemSelector& predicate) {
  return FindByDefinition(FindDefinition(itemDefinitionName), predicate);
}

std::vector<std::shared_ptr<ItemDetail>> ItemAsset::FindByUnlockCondition(const BaseData& condition) const {
  std::vector<std::shared_ptr<ItemDetail>> found;
  // Kinds and lists are used without null checks: Init enters only kinds it has found, and
  // GetOrCreateList fills in a missing list.
  for (const auto& [kind, records] : definitionItemsMap) {
    if (!kind->unlockedByProgress) continue;
    for (const auto& record : *records) {
      if (record && record->unlockContentId == condition.id) found.push_back(record);
    }
  }
  return found;
}

void ItemAsset::RemoveItemByDefinition(const std::shared_ptr<ItemDefinition>& definition) {
  if (!definition) return;
  GroupList<ItemDetail> list = GetOrCreateList(definition);
  // Records are matched by pointer, not by id, so another record with the same id stays.
  std::erase_if(items, [&list](const auto& record) { return std::ranges::find(*list, record) != list->end(); });
}

void ItemAsset::Clear() {
  // The kinds and the random tables stay; only the records and their grouping go.
  definitionItemsMap.Clear();
  items.clear();
}

std::shared_ptr<RandomDetail> ItemAsset::FindRandomDetail(int id) const { return FirstWithId(itemRandoms, id); }

}  // namespace orvix

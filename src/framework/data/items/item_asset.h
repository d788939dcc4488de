#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "framework/data/assets/group_map.h"
#include "framework/data/base_data.h"
#include "framework/data/items/item_definition.h"
#include "framework/data/items/item_detail.h"
#include "framework/data/items/random_detail.h"
#include "framework/data/singleton_asset.h"

namespace orvix {

// The item catalogue: the item kinds, the item records of every kind and the random tables that draw records.
// After each load the records are gathered by kind, and records of a kind that no longer exists are dropped.
class ItemAsset : public SingletonAsset<ItemAsset> {
 public:
  static void Reflect(engine::TypeInfo<ItemAsset>& type);

  using ItemSelector = std::function<bool(const ItemDetail&)>;

  void Init() override;

  // The first kind of that id, or of exactly that name; null when none.
  std::shared_ptr<ItemDefinition> FindDefinition(int id) const;
  std::shared_ptr<ItemDefinition> FindDefinition(std::string_view name) const;
  // The first record of that id, or null.
  std::shared_ptr<ItemDetail> Find(int id) const;
  // The kind's live list of records, made empty when it has none.
  GroupList<ItemDetail> GetOrCreateList(const std::shared_ptr<ItemDefinition>& definition);
  // A new list of the kind's records (those the selector accepts, when one is given) in list order; an empty
  // one for a null kind.
  std::vector<std::shared_ptr<ItemDetail>> FindByDefinition(const std::shared_ptr<ItemDefinition>& definition,
                                                            const ItemSelector& selector = {});
  std::vector<std::shared_ptr<ItemDetail>> FindByDefinition(int definitionId);
  std::vector<std::shared_ptr<ItemDetail>> FindByDefinition(std::string_view itemDefinitionName,
                                                            const ItemSelector& predicate = {});
  // The records tied to the unlock condition: those whose unlockContentId is the condition's id, among the kinds
  // unlocked by progress.
  std::vector<std::shared_ptr<ItemDetail>> FindByUnlockCondition(const BaseData& condition) const;
  // Takes the kind's records out of the catalogue; the kind's list stays as it is.
  void RemoveItemByDefinition(const std::shared_ptr<ItemDefinition>& definition);
  void Clear();
  // The first random table of that id, or null.
  std::shared_ptr<RandomDetail> FindRandomDetail(int id) const;

  std::vector<std::shared_ptr<ItemDefinition>> definitions;
  std::vector<std::shared_ptr<ItemDetail>> items;
  std::vector<std::shared_ptr<RandomDetail>> itemRandoms;
  // Not saved: each kind's records, by the kind itself, in the order the kinds were first met.
  engine::OrderedMap<std::shared_ptr<ItemDefinition>, GroupList<ItemDetail>> definitionItemsMap;
};

}  // namespace orvix

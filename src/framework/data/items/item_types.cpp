#include "framework/data/items/item_types.h"

#include "framework/data/items/item_asset.h"
#include "framework/data/items/ui_item_detail.h"

namespace orvix {
namespace {

void RegisterItemKinds() {
  engine::RegisterEnum<StorageType>({{"Single", StorageType::Single}, {"Several", StorageType::Several}});
  engine::RegisterEnum<ItemDrawMethod>({{"Table", ItemDrawMethod::Table}, {"Card", ItemDrawMethod::Card}});
  engine::RegisterEnum<RandomContentType>(
      {{"Item", RandomContentType::Item}, {"SubRandom", RandomContentType::SubRandom}});
  engine::RegisterEnum<MatchType>({{"Or", MatchType::Or}, {"Must", MatchType::Must}});
}

}  // namespace

void RegisterItemTypes() {
  RegisterItemKinds();
  engine::types::Register<DistinctStat>("DistinctStat");
  engine::types::Register<DistinctEnum>("DistinctEnum");
  engine::types::Register<StatFilter>("StatFilter");
  engine::types::Register<EnumFilter>("EnumFilter");
  engine::types::Register<ItemFilter>("ItemFilter");
  engine::types::Register<ItemDefinition>("ItemDefinition");
  engine::types::Register<ItemExtendConfig>("ItemExtendConfig");
  engine::types::Register<ItemDetail>("ItemDetail");
  engine::types::Register<UIItemDetail>("UIItemDetail");
  engine::types::Register<RandomContentDetail>("RandomContentDetail");
  engine::types::Register<RandomDetail>("RandomDetail");
  engine::types::Register<ItemAsset>("ItemAsset");
}

}  // namespace orvix

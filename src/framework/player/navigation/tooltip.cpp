/*
 * Passes tooltip requests on to presenter callbacks that are kept in one process-wide state and
 * installed through the accessors. ShowReward resolves a reward's content id to its record in the
 * matching asset and then calls the same Show methods that are open to direct callers. Those
 * methods insist on a record but not on a presenter: without one, the request ends quietly.
 */
#include "framework/player/navigation/tooltip.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "framework/data/definitions/game_definition_asset.h"
#include "framework/data/features/chest_asset.h"
#include "framework/data/items/item_asset.h"
#include "framework/data/rewards/reward_object.h"
#include "framework/data/save/null_reference_error.h"

namespace orvix {
namespace {

// A slot that tests false has no presenter installed, and its requests show nothing.
struct Presenters {
  RequestChestTooltip chest;
  RequestItemTooltip item;
  RequestRandomItemTooltip randomItem;
  RequestCurrencyTooltip currency;
  RequestStatTooltip stat;
};

Presenters& State() {
  // Local to the function, so it is made on first use, however early in startup that comes.
  static engine::ProcessState<Presenters> presenters;
  return presenters.Get();
}

void ShowCurrencyReward(int contentId, engine::SceneObject* anchor) {
  GameDefinitionAsset* asset = GameDefinitionAsset::Ins();
  std::shared_ptr<CurrencyDefinition> currency = asset ? asset->FindCurrency(contentId) : nullptr;
  // A missing asset and an unknown id end alike, with a log line. Returning here keeps a bad
  // reward from reaching the null check that throws in ShowCurrencyTooltip; the helpers below
  // follow the same pattern.
  if (!currency) {
    engine::LogInfo("Try Request show currency tooltip but can not find currency id {}", contentId);
    return;
  }
  Tooltip::ShowCurrencyTooltip(anchor, std::move(currency));
}

void ShowRandomItemReward(int contentId, engine::SceneObject* anchor) {
  ItemAsset* asset = ItemAsset::Ins();
  // The id names a random detail here, not an item.
  std::shared_ptr<RandomDetail> random = asset ? asset->FindRandomDetail(contentId) : nullptr;
  if (!random) {
    engine::LogInfo("Try Request show random item tooltip but can not find random detail id {}", contentId);
    return;
  }
  Tooltip::ShowRandomItemTooltip(anchor, std::move(random));
}

void ShowItemReward(int contentId, engine::SceneObject* anchor) {
  ItemAsset* asset = ItemAsset::Ins();
  std::shared_ptr<ItemDetail> item = asset ? asset->Find(contentId) : nullptr;
  if (!item) {
    engine::LogInfo("Try Request show item tooltip but can not find item detail id {}", contentId);
    return;
  }
  Tooltip::ShowItemTooltip(anchor, std::move(item));
}

void ShowChestReward(int contentId, engine::SceneObject* anchor) {
  ChestAsset* asset = ChestAsset::Ins();
  std::shared_ptr<ChestDetail> chest = asset ? asset->Find(contentId) : nullptr;
  if (!chest) {
    engine::LogInfo("Try Request show chest tooltip but can not find chest detail id {}", contentId);
    return;
  }
  Tooltip::ShowChestTooltip(anchor, std::move(chest));
}

}  // namespace

// These return references, so assigning to the result installs or replaces the presenter.
RequestChestTooltip& Tooltip::requestChestTooltip() { return State().chest; }
RequestItemTooltip& Tooltip::requestItemTooltip() { return State().item; }
RequestRandomItemTooltip& Tooltip::requestRandomItemTooltip() { return State().randomItem; }
RequestCurrencyTooltip& Tooltip::requestCurrencyTooltip() { return State().currency; }
RequestStatTooltip& Tooltip::requestStatTooltip() { return State().stat; }

// The reward's type decides which asset its content id belongs to. A reward whose part for that
// type is null shows nothing.
void Tooltip::ShowReward(const RewardObject& reward, engine::SceneObject* anchor) {
  switch (reward.type) {
    case RewardType::Currency:
      if (reward.currency) ShowCurrencyReward(reward.currency->contentId, anchor);
      break;
    case RewardType::Item:
      if (!reward.item) break;
      // Content id 12 means random detail 12 for a random reward, but item detail 12 for the other
      // item types.
      if (reward.item->type == ItemRewardType::Random) {
        ShowRandomItemReward(reward.item->contentId, anchor);
      } else {
        ShowItemReward(reward.item->contentId, anchor);
      }
      break;
    case RewardType::Chest:
      if (reward.chest) ShowChestReward(reward.chest->contentId, anchor);
      break;
    // Other reward types have no tooltip here.
    default: break;
  }
}

// The record is checked before the presenter, so a null one throws even when nothing would be
// shown. The anchor is passed on unchecked. The methods below work alike.
void Tooltip::ShowChestTooltip(engine::SceneObject* anchor, std::shared_ptr<ChestDetail> chest) {
  if (!chest) throw NullReferenceError("ShowChestTooltip null chest detail");
  if (State().chest) State().chest(anchor, std::move(chest));
}

void Tooltip::ShowItemTooltip(engine::SceneObject* anchor, std::shared_ptr<ItemDetail> item) {
  if (!item) throw NullReferenceError("ShowChestTooltip null item detail");
  if (State().item) State().item(anchor, std::move(item));
}

void Tooltip::ShowRandomItemTooltip(engine::SceneObject* anchor, std::shared_ptr<RandomDetail> random) {
  if (!random) throw NullReferenceError("ShowChestTooltip null random Detail");
  if (State().randomItem) State().randomItem(anchor, std::move(random));
}

void Tooltip::ShowCurrencyTooltip(engine::SceneObject* anchor, std::shared_ptr<CurrencyDefinition> currency) {
  if (!currency) throw NullReferenceError("ShowChestTooltip null currency");
  if (State().currency) State().currency(anchor, std::move(currency));
}

}  // namespace orvix

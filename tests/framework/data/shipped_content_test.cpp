/*
 * Checks designer content by loading it through the framework's asset classes and looking up the
 * ids that records hold. CheckEverything first matches the files on disk against KnownAssets, then
 * runs one check for each family of records. Those checks pass ids to small helpers such as Stat,
 * Item and Rewards, which end in Resolves. Nearly all failures are non-fatal, so one run reports
 * many broken ids, each with a text naming the record at fault. The assets are reached through
 * Ins(), so the content roots in force decide what is checked, and the two tests differ only in
 * those.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "engine/assets/content_files.h"
#include "framework/data/definitions/game_definition_asset.h"
#include "framework/data/definitions/shop_asset.h"
#include "framework/data/definitions/third_party_config.h"
#include "framework/data/definitions/user_property_asset.h"
#include "framework/data/features/achievement_asset.h"
#include "framework/data/features/arena_asset.h"
#include "framework/data/features/chest_asset.h"
#include "framework/data/features/gatcha_asset.h"
#include "framework/data/items/item_asset.h"
#include "framework/data/layers/layer_asset.h"
#include "framework/data/navigation/navigation_asset.h"
#include "framework/data/navigation/online_reward_asset.h"
#include "framework/data/packages/iap_package_asset.h"
#include "framework/data/progress/stat_progress_asset.h"
#include "framework/data/quests/quest_asset.h"
#include "framework/data/record_lookup.h"
#include "framework/data/rewards/reward_asset.h"
#include "framework/data/unlock/unlock_content_asset.h"
#include "framework/framework_test.h"
#include "framework/startup/global_config.h"
#include "framework/startup/profile_config.h"
#include "framework/tutorial/tutorial_asset.h"

// Loads every designer asset, shipped alone and with the test content set over it, and follows every id one record
// gives for another. A new asset file fails here until it is listed below with the references it makes.
namespace test_shipped_content {

using namespace orvix;  // NOLINT: the test reads every asset of the framework

// Each file under GameAssets/ and the asset class that reads it.
const std::map<std::string, std::function<bool()>>& KnownAssets() {
  // Built on the first call and kept, so the returned reference stays valid. The key is the file
  // name without its extension, and an asset is loaded only when its function is called, not when
  // the map is built.
  static const std::map<std::string, std::function<bool()>> assets = {
      {"AchievementAsset", [] { return AchievementAsset::Ins() != nullptr; }},
      {"ArenaAsset", [] { return ArenaAsset::Ins() != nullptr; }},
      {"ChestAsset", [] { return ChestAsset::Ins() != nullptr; }},
      {"GameDefinitionAsset", [] { return GameDefinitionAsset::Ins() != nullptr; }},
      {"GatchaAsset", [] { return GatchaAsset::Ins() != nullptr; }},
      {"GlobalConfig", [] { return GlobalConfig::Ins() != nullptr; }},
      {"IAPPackageAsset", [] { return IAPPackageAsset::Ins() != nullptr; }},
      {"ItemAsset", [] { return ItemAsset::Ins() != nullptr; }},
      {"LayerAsset", [] { return LayerAsset::Ins() != nullptr; }},
      {"NavigationAsset", [] { return NavigationAsset::Ins() != nullptr; }},
      {"OnlineRewardAsset", [] { return OnlineRewardAsset::Ins() != nullptr; }},
      {"Profiles", [] { return Profiles::Ins() != nullptr; }},
      {"QuestAsset", [] { return QuestAsset::Ins() != nullptr; }},
      {"RewardAsset", [] { return RewardAsset::Ins() != nullptr; }},
      {"ShopAsset", [] { return ShopAsset::Ins() != nullptr; }},
      {"StatProgressAsset", [] { return StatProgressAsset::Ins() != nullptr; }},
      {"ThirdPartyConfig", [] { return ThirdPartyConfig::Ins() != nullptr; }},
      {"TutorialAsset", [] { return TutorialAsset::Ins() != nullptr; }},
      {"UnlockContentAsset", [] { return UnlockContentAsset::Ins() != nullptr; }},
      {"UserPropertyAsset", [] { return UserPropertyAsset::Ins() != nullptr; }},
  };
  return assets;
}

class ShippedContent : public testing_support::FrameworkTest {
 protected:
  // The caller does the lookup and passes the outcome, so this works for any kind of record. A
  // failure reads like "shop item Gems names currency 12, which does not exist", and the check
  // goes on with the next id.
  static void Resolves(bool found, std::string_view kind, int id, const std::string& where) {
    EXPECT_TRUE(found) << where << " names " << kind << " " << id << ", which does not exist";
  }
  // An optional reference: -1 says "none".
  static void ResolvesOrNone(bool found, std::string_view kind, int id, const std::string& where) {
    // The lookup has already run by now, since arguments are evaluated before the call. For -1 its
    // result is merely ignored.
    if (id != -1) Resolves(found, kind, id, where);
  }

  static void Stat(int id, const std::string& where) {
    Resolves(UserPropertyAsset::Ins()->FindStat(id) != nullptr, "stat", id, where);
  }
  static void OptionalStat(int id, const std::string& where) {
    // Skips the lookup altogether for -1, and otherwise holds the id to the same rule as a
    // required stat.
    if (id != -1) Stat(id, where);
  }
  static void Currency(int id, const std::string& where) {
    Resolves(GameDefinitionAsset::Ins()->FindCurrency(id) != nullptr, "currency", id, where);
  }
  static void Item(int id, const std::string& where) {
    Resolves(ItemAsset::Ins()->Find(id) != nullptr, "item", id, where);
  }
  static void RandomTable(int id, const std::string& where) {
    Resolves(ItemAsset::Ins()->FindRandomDetail(id) != nullptr, "random table", id, where);
  }
  static void Chest(int id, const std::string& where) {
    Resolves(ChestAsset::Ins()->Find(id) != nullptr, "chest", id, where);
  }
  static void LayerGroup(int id, const std::string& where) {
    // The layer group is optional, unlike the other helpers here that are named after a single
    // kind: -1 passes.
    ResolvesOrNone(LayerAsset::Ins()->FindGroup(id) != nullptr, "layer group", id, where);
  }
  static void Price(const PriceConfig& price, const std::string& where) { Currency(price.currencyId, where); }

  static void Rewards(const std::shared_ptr<RewardDetail>& bundle, const std::string& where) {
    // An ASSERT leaves this function only. The caller carries on with its next record, and the
    // loops below never touch a null bundle.
    ASSERT_NE(bundle, nullptr) << where << " has no reward";
    for (const auto& currency : bundle->currencies) {
      Currency(currency->contentId, where);
      // The lower end of the range counts: an amount from 0 to 5 fails, because a draw could then
      // give nothing.
      EXPECT_GE(currency->amount.min, 1) << where << " gives no currency";
    }
    for (const auto& item : bundle->items) {
      // An item reward may go without a definition, given as -1, but its content id is required in
      // either branch below.
      ResolvesOrNone(ItemAsset::Ins()->FindDefinition(item->definitionId) != nullptr, "item definition",
                     item->definitionId, where);
      // The same contentId field means a random table for this type and an item for the others, so
      // the type must be looked at before the id.
      if (item->type == ItemRewardType::Random) {
        RandomTable(item->contentId, where);
      } else {
        Item(item->contentId, where);
      }
    }
    for (const auto& chest : bundle->chests) Chest(chest->contentId, where);
    for (const auto& stat : bundle->stats) Stat(stat->contentId, where);
  }
  static void Rewards(const std::vector<std::shared_ptr<RewardDetail>>& bundles, const std::string& where) {
    // An empty list passes here. Where a record must give something, its own check tests for that
    // separately, as Packages and OnlineRewards do.
    for (const auto& bundle : bundles) Rewards(bundle, where);
  }

  static void Action(const ActionDetail& action, const std::string& where) {
    // An id of -1 means no action is asked for, so its parameters are not looked at either.
    if (action.id == -1) return;
    Resolves(GameDefinitionAsset::Ins()->FindAction(action.id) != nullptr, "action", action.id, where);
    for (const ActionParam& param : action.actionParams) {
      // A parameter left at -1 names no particular content, so there is nothing to look up.
      if (param.content == -1) continue;
      switch (param.type) {
        case ActionParamType::Currency: Currency(param.content, where); break;
        case ActionParamType::Item: Item(param.content, where); break;
        case ActionParamType::Chest: Chest(param.content, where); break;
        case ActionParamType::Quest:
          Resolves(QuestAsset::Ins()->Find(param.content) != nullptr, "quest", param.content, where);
          break;
        case ActionParamType::QuestGroup:
          Resolves(QuestAsset::Ins()->FindGroup(param.content) != nullptr, "quest group", param.content, where);
          break;
        // Other parameter types are not followed. A new type whose content is an id needs a case
        // of its own above, or that id goes unchecked.
        default: break;
      }
    }
  }

  static void Definitions() {
    GameDefinitionAsset* definitions = GameDefinitionAsset::Ins();
    // Both ends of an exchange must be known currencies; neither may be left at -1.
    for (const CurrencyExchange& exchange : definitions->currencyExchanges) {
      Currency(exchange.srcCurrency, "currency exchange");
      Currency(exchange.destCurrency, "currency exchange");
    }
    for (const auto& feature : definitions->features) {
      // A feature without an unlock condition holds -1. Any other value must be a condition in the
      // unlock asset, so this reaches across two files.
      ResolvesOrNone(UnlockContentAsset::Ins()->Find(feature->unlockConditionId) != nullptr, "unlock condition",
                     feature->unlockConditionId, "feature " + feature->name);
    }
  }

  static void Shops() {
    ShopAsset* shops = ShopAsset::Ins();
    LayerGroup(shops->layerGroupId, "shop asset");
    // Here the groups are the shops themselves, and each must name a shop definition from the same
    // asset. The items in datas point back to a shop through shopId.
    for (const auto& shop : shops->Groups()) {
      Resolves(shops->FindShopDefinition(shop->definitionId) != nullptr, "shop definition", shop->definitionId,
               "shop " + shop->name);
    }
    for (const auto& item : shops->datas) ShopItem(*item, "shop item " + item->name);
  }
  // Shared with Layer, which passes its own shop items through the same rules. The shop and the
  // price's currency are required whatever the item's type.
  static void ShopItem(const ShopItemDetail& item, const std::string& where) {
    Resolves(ShopAsset::Ins()->FindGroup(item.shopId) != nullptr, "shop", item.shopId, where);
    Price(item.price, where);
    switch (item.type) {
      case ShopItemType::Currency: Currency(item.contentId, where); break;
      case ShopItemType::Item: Item(item.contentId, where); break;
      case ShopItemType::Chest: Chest(item.contentId, where); break;
      case ShopItemType::Random: RandomTable(item.contentId, where); break;
      // This type has no single content to look up, so contentId is left alone.
      case ShopItemType::All: break;
    }
  }

  static void Items() {
    ItemAsset* items = ItemAsset::Ins();
    for (const auto& item : items->items) {
      const std::string where = "item " + item->name;
      Resolves(items->FindDefinition(item->definitionId) != nullptr, "item definition", item->definitionId, where);
      // An item may have no unlock content, given as -1, while its definition is required.
      ResolvesOrNone(UnlockContentAsset::Ins()->FindContent(item->unlockContentId) != nullptr, "unlock content",
                     item->unlockContentId, where);
    }
    for (const auto& table : items->itemRandoms) {
      // A table without entries could be referred to by a valid id and still give nothing, so it
      // is tested apart from the references.
      EXPECT_FALSE(table->randoms.empty()) << "random table " << table->name << " draws nothing";
      for (const auto& entry : table->randoms) {
        // An entry may lead to a further table. Only its id is looked up here, without following
        // it, because the outer loop comes to each table in the list in turn.
        if (entry->type == RandomContentType::SubRandom) {
          RandomTable(entry->contentId, "random table " + table->name);
        } else {
          Item(entry->contentId, "random table " + table->name);
        }
      }
    }
  }

  static void Unlocks() {
    UnlockContentAsset* unlocks = UnlockContentAsset::Ins();
    // A group and its conditions each name a stat of their own, and both are checked. Nothing here
    // asks that the two be the same.
    for (const auto& group : unlocks->Groups()) Stat(group->statId, "unlock group " + group->name);
    for (const auto& condition : unlocks->datas) {
      Resolves(unlocks->FindGroup(condition->groupId) != nullptr, "unlock group", condition->groupId,
               "unlock condition " + condition->name);
      Stat(condition->statId, "unlock condition " + condition->name);
    }
    for (const auto& content : unlocks->unlockContents) {
      const std::string where = "unlock content " + content->name;
      Resolves(unlocks->Find(content->conditionId) != nullptr, "unlock condition", content->conditionId, where);
      // The type says which asset the contentId belongs to, and these two types are followed. The
      // condition above is required for each type.
      if (content->type == UnlockContentType::Item) Item(content->contentId, where);
      if (content->type == UnlockContentType::Feature) {
        Resolves(GameDefinitionAsset::Ins()->FindFeature(content->contentId) != nullptr, "feature", content->contentId,
                 where);
      }
      // Asks the content for the name it would show, so a record whose ids all resolve can still
      // fail for want of a text.
      EXPECT_FALSE(content->DisplayName().empty()) << where;
    }
  }

  // Every level lists the contents whose condition it meets.
  static void Tracks() {
    for (const auto& track : StatProgressAsset::Ins()->groups) {
      const std::string where = "track " + track->name;
      Stat(track->statId, where);
      // Only the track's main stat is required; the other three may each be -1.
      OptionalStat(track->bufferedStatId, where);
      OptionalStat(track->premiumStatId, where);
      OptionalStat(track->linkedStatId, where);
      for (const auto& level : track->progresses) {
        // Compares pointers: a level must lead back to the very track it was read from.
        EXPECT_EQ(level->Group(), track) << where << " level " << level->id;
        ResolvesOrNone(level->UnlockCondition() != nullptr, "unlock condition", level->unlockConditionId, where);
        for (int id : level->unlockContentIds) {
          auto content = UnlockContentAsset::Ins()->FindContent(id);
          Resolves(content != nullptr, "unlock content", id, where);
          // Resolves has reported the missing content without stopping, so the loop must step over
          // the null itself.
          if (!content) continue;
          auto condition = content->UnlockCondition();
          // The next two lines read the condition, so a missing one ends the whole track check and
          // not just this entry.
          ASSERT_NE(condition, nullptr) << "unlock content " << content->name;
          EXPECT_EQ(condition->statId, track->statId) << content->name;
          // The content must open at exactly this level. If the level requires 300 and the
          // content's condition 200, this fails even though both ids resolve.
          EXPECT_EQ(condition->requireValue, level->requireValue) << content->name;
        }
      }
    }
  }

  static void Quests() {
    QuestAsset* quests = QuestAsset::Ins();
    LayerGroup(quests->layerGroupId, "quest asset");
    for (const auto& quest : quests->Quests()) {
      const std::string where = "quest " + quest->name;
      Resolves(quests->FindGroup(quest->groupId) != nullptr, "quest group", quest->groupId, where);
      Rewards(quest->reward, where);
      Action(quest->require.action, where);
      // The trailing underscore keeps the member's name apart from the C++20 keyword requires.
      // These actions come in addition to the single one checked above, under the same rules.
      for (const ActionDetail& action : quest->requires_.actions) Action(action, where);
      OptionalStat(quest->statRequire.statId, where);
      // The navigation id counts only when the quest has navigation switched on; otherwise its
      // value is ignored.
      if (quest->isNavigation) {
        Resolves(NavigationAsset::Ins()->FindNavigationData(quest->navigationId) != nullptr, "navigation",
                 quest->navigationId, where);
      }
      for (int next : quest->activeOnCompleteds) {
        auto following = quests->Find(next);
        Resolves(following != nullptr, "quest", next, where);
        // A quest may only activate others of its own group. The test for null is needed because a
        // missing quest has been reported but has not stopped the loop.
        if (following) EXPECT_EQ(following->groupId, quest->groupId) << where;
      }
    }
    for (const auto& group : quests->Groups()) {
      for (const auto& step : group->pointRewards) Rewards(step->reward, "quest group " + group->name);
      // Groups can activate one another as quests do, but here the id alone is checked.
      for (int next : group->activeOnCompleteds) {
        Resolves(quests->FindGroup(next) != nullptr, "quest group", next, "quest group " + group->name);
      }
    }
  }

  static void Packages() {
    IAPPackageAsset* packages = IAPPackageAsset::Ins();
    LayerGroup(packages->layerGroupId, "package asset");
    // One set for all packages, filled with both the normal and the promotion product ids, so a
    // clash is found between packages as well as within one.
    std::set<std::string> productIds;
    for (const auto& package : packages->Packages()) {
      const std::string where = "package " + package->name;
      Resolves(packages->FindGroup(package->groupId) != nullptr, "package group", package->groupId, where);
      EXPECT_FALSE(package->rewards.empty()) << where;
      Rewards(package->rewards, where);
      for (const std::string& id : {package->ProductId(), package->promotionProductId}) {
        // An empty id means the package has none, and may occur many times. For the rest, insert
        // reports false when the id is already in the set.
        if (!id.empty()) EXPECT_TRUE(productIds.insert(id).second) << "product id sold twice: " << id;
      }
    }
    for (const auto& trigger : packages->triggers) Trigger(*trigger, "offer trigger " + trigger->name);
  }
  static void Trigger(const IAPTrigger& trigger, const std::string& where) {
    auto* definitions = GameDefinitionAsset::Ins();
    // A trigger may apply without a location, given as -1. The actions that set it off must each
    // exist.
    ResolvesOrNone(FirstWithId(definitions->locations, trigger.locationId) != nullptr, "location", trigger.locationId,
                   where);
    for (int action : trigger.actions) {
      Resolves(definitions->FindAction(action) != nullptr, "action", action, where);
    }
    for (const auto& condition : trigger.conditions) {
      // The scope decides what contentId means: a currency for this one, and a stat for each of
      // the others.
      if (condition->scope == Scope::UserCurrency) {
        Currency(condition->contentId, where);
      } else {
        Stat(condition->contentId, where);
      }
    }
    // Used for the targeted and the untargeted lists below, so both follow one rule. PackageIdOf
    // turns the stored entry into the number that is looked up and reported.
    auto package = [&](const std::shared_ptr<IAPPackageId>& id) {
      Resolves(IAPPackageAsset::Ins()->Find(PackageIdOf(id)) != nullptr, "package", PackageIdOf(id), where);
    };
    for (const auto& id : trigger.nonTargetedPackageIds) package(id);
    for (const auto& targeted : trigger.targetedContents) {
      for (const auto& stat : targeted->userStats) Stat(stat->contentId, where);
      for (const auto& id : targeted->contents) package(id);
    }
  }

  static void OnlineRewards() {
    OnlineRewardAsset* online = OnlineRewardAsset::Ins();
    LayerGroup(online->layerGroupId, "online reward asset");
    // Starts at 0 and then holds the time of the slot before, so times must be above 0 and
    // strictly rising. 5, 10, 10 fails at the third slot.
    int minutes = 0;
    for (const auto& slot : online->onlineRewards) {
      EXPECT_GT(slot->minutes, minutes) << "online rewards come in rising time: " << slot->ToString();
      minutes = slot->minutes;
      EXPECT_FALSE(slot->rewards.empty()) << slot->ToString();
      Rewards(slot->rewards, "online reward " + slot->name);
    }
  }

  static void Navigations() {
    for (const auto& navigation : NavigationAsset::Ins()->navigationDatas) {
      // Without a path the loop below would pass with nothing checked, so an empty navigation is
      // reported here.
      EXPECT_FALSE(navigation->paths.empty()) << navigation->name;
      for (const auto& path : navigation->paths) {
        Resolves(GameDefinitionAsset::Ins()->FindGameEvent(path->gameEventId) != nullptr, "game event",
                 path->gameEventId, "navigation " + navigation->name);
      }
    }
  }

  static void Invites() {
    for (const auto& step : RewardAsset::Ins()->inviteRewards) Rewards(step->rewardDetail, "invite reward");
  }

  static void Chests() {
    ChestAsset* chests = ChestAsset::Ins();
    LayerGroup(chests->layerGroupId, "chest asset");
    for (const auto& chest : chests->chests) {
      // Rewards takes a RewardDetail, so the chest's currencies and items are lent to a temporary
      // one and go through the same checks as any other bundle. Its other lists stay as a new
      // bundle has them.
      auto content = std::make_shared<RewardDetail>();
      content->currencies = chest->content->currencies;
      content->items = chest->content->items;
      Rewards(content, "chest " + chest->name);
    }
  }

  static void Gatcha() {
    GatchaAsset* gatcha = GatchaAsset::Ins();
    for (const auto& boxes : gatcha->luckyBoxes) {
      const std::string where = "lucky boxes " + boxes->name;
      // The number of boxes is fixed by the class, so a set with one more or one fewer fails even
      // if each box is in order.
      EXPECT_EQ(boxes->boxes.size(), LuckyBoxesDetail::kBoxCount) << where;
      Price(boxes->cost, where);
      for (const auto& box : boxes->boxes) Rewards(box->reward, where);
    }
    for (const auto& spin : gatcha->spins) {
      const std::string where = "spin " + spin->name;
      Price(spin->cost, where);
      for (const auto& item : spin->spinItems) Rewards(item->reward, where);
      // A spin gives rewards in two ways, from its items and for points collected, and both are
      // followed.
      for (const auto& step : spin->pointRewards) Rewards(step->reward, where);
    }
  }

  // A level carries a normal and a premium reward, and both are checked whether or not a premium
  // stat is set.
  static void PassLevels(const BattlePassLevels& levels, const std::string& where) {
    for (const auto& level : levels) {
      Rewards(level->reward, where);
      Rewards(level->premiumReward, where);
    }
  }

  static void Arena() {
    ArenaAsset* arena = ArenaAsset::Ins();
    // Each of the three stats may be -1, for an arena that does not use it.
    OptionalStat(arena->leagueStatId, "arena");
    OptionalStat(arena->requireStatId, "arena");
    OptionalStat(arena->premiumStatId, "arena");
    LayerGroup(arena->layerGroupId, "arena");
    for (const auto& league : arena->leagues) Rewards(league->reward, "league " + league->name);
    PassLevels(arena->levels, "season pass");
  }

  static void Achievements() {
    AchievementAsset* achievements = AchievementAsset::Ins();
    for (const auto& achievement : achievements->datas) {
      const std::string where = "achievement " + achievement->name;
      Resolves(achievements->FindGroup(achievement->groupId) != nullptr, "achievement group", achievement->groupId,
               where);
      Stat(achievement->require.statId, where);
      Rewards(achievement->reward, where);
    }
    for (const auto& group : achievements->Groups()) {
      // A group's reward is optional, while Rewards reports a null bundle, so the test must come
      // before the call.
      if (group->reward) Rewards(group->reward, "achievement group " + group->name);
    }
  }

  static void Layers() {
    LayerAsset* layers = LayerAsset::Ins();
    for (const auto& group : layers->Groups()) {
      const std::string where = "layer group " + group->name;
      Stat(group->statId, where);
      // A layer group lists the shops, quest groups and package groups it applies to. Each list
      // goes to a different asset, and -1 is not accepted in any of them.
      for (int id : group->shopIds) Resolves(ShopAsset::Ins()->FindGroup(id) != nullptr, "shop", id, where);
      for (int id : group->questGroupIds) {
        Resolves(QuestAsset::Ins()->FindGroup(id) != nullptr, "quest group", id, where);
      }
      for (int id : group->packageGroupIds) {
        Resolves(IAPPackageAsset::Ins()->FindGroup(id) != nullptr, "package group", id, where);
      }
    }
    for (const auto& layer : layers->datas) Layer(*layer, "layer " + layer->name);
  }
  static void Layer(const LayerDetail& layer, const std::string& where) {
    Resolves(LayerAsset::Ins()->FindGroup(layer.groupId) != nullptr, "layer group", layer.groupId, where);
    for (const auto& entry : layer.chests) {
      auto chest = ChestAsset::Ins()->Find(entry->chestId);
      Resolves(chest != nullptr, "chest", entry->chestId, where);
      // An entry can name an existing chest and still have no effect, when that chest does not
      // take part in layers. The test for null guards the read after a non-fatal failure.
      if (chest) EXPECT_TRUE(chest->layerEnabled) << where << ": chest " << chest->id << " never takes its layer";
    }
    for (const auto& entry : layer.onlineRewards) {
      Resolves(OnlineRewardAsset::Ins()->Find(entry->onlineRewardId) != nullptr, "online reward", entry->onlineRewardId,
               where);
      Rewards(entry->rewards, where);
    }
    for (const auto& group : layer.questGroups) {
      Resolves(QuestAsset::Ins()->FindGroup(group->groupId) != nullptr, "quest group", group->groupId, where);
      // Checks that the quest exists, but not that it belongs to the group it is listed under.
      for (const auto& quest : group->quests) {
        Resolves(QuestAsset::Ins()->Find(quest->questId) != nullptr, "quest", quest->questId, where);
        Rewards(quest->reward, where);
      }
    }
    for (const auto& shop : layer.shops) {
      Resolves(ShopAsset::Ins()->FindGroup(shop->shopId) != nullptr, "shop", shop->shopId, where);
      // The text passed on names the layer and not the item, so a failure here points to the
      // layer's own version of the shop.
      for (const auto& item : shop->shopItems) ShopItem(*item, where);
    }
    for (const auto& group : layer.iapPackageGroups) {
      Resolves(IAPPackageAsset::Ins()->FindGroup(group->groupId) != nullptr, "package group", group->groupId, where);
      for (const auto& package : group->packages) {
        // The package finds its counterpart in the package asset by itself; the id is passed only
        // for the message.
        Resolves(package->Package() != nullptr, "package", package->iapPackageId, where);
        Rewards(package->rewards, where);
      }
    }
    for (const auto& level : layer.battlePassLevels) {
      Rewards(level->reward, where);
      Rewards(level->premiumReward, where);
    }
  }

  // A tutorial without steps would hold off every later one; step ids are unique across all tutorials.
  static void Tutorials() {
    TutorialAsset* tutorials = TutorialAsset::Ins();
    for (const auto& tutorial : tutorials->tutorials) {
      const std::string where = "tutorial " + tutorial->name;
      // A tutorial that waits for no other holds -1.
      ResolvesOrNone(tutorials->FindTutorial(tutorial->dependOnTutorial) != nullptr, "tutorial",
                     tutorial->dependOnTutorial, where);
      EXPECT_FALSE(tutorials->FindSteps(tutorial->id).empty()) << where << " has no steps";
    }
    // One set across all tutorials, not one for each, so two tutorials that both use step id 3 are
    // reported.
    std::set<int> stepIds;
    for (const auto& step : tutorials->steps) {
      const std::string where = "tutorial step " + step->name;
      Resolves(tutorials->FindTutorial(step->tutorialId) != nullptr, "tutorial", step->tutorialId, where);
      EXPECT_TRUE(stepIds.insert(step->id).second) << "tutorial step id used twice: " << step->id;
      // The action that ends a step is looked up only when the step does not move on by itself,
      // and even then it may be -1.
      if (!step->autoNextStep) {
        ResolvesOrNone(GameDefinitionAsset::Ins()->FindAction(step->actionTrigger) != nullptr, "action",
                       step->actionTrigger, where);
      }
    }
  }

  // Currencies, shops, quest groups and package groups keep timers under their ids.
  static void TimerIds() {
    // The ids of four kinds go into one list because they share one range for timers: a shop and a
    // currency that both have id 20 clash, though each is unique among its own kind.
    std::vector<int> ids;
    for (const auto& currency : GameDefinitionAsset::Ins()->currencies) ids.push_back(currency->id);
    for (const auto& shop : ShopAsset::Ins()->Groups()) ids.push_back(shop->id);
    for (const auto& group : QuestAsset::Ins()->Groups()) ids.push_back(group->id);
    for (const auto& group : IAPPackageAsset::Ins()->Groups()) ids.push_back(group->id);
    const std::set<int> reserved = {0, 1, 10, 11, 12, 13, 14, 15, 101, 99999999};
    std::set<int> seen;
    for (int id : ids) {
      // These ids are already taken, so a record must not use one even if no other record does.
      EXPECT_FALSE(reserved.contains(id)) << "timer id " << id << " is reserved";
      EXPECT_TRUE(seen.insert(id).second) << "timer id used twice: " << id;
    }
  }

  void CheckEverything() {
    std::set<std::string> files;
    for (const std::string& file : engine::content::List("GameAssets", ".json")) {
      // Keeps the bare name, so "ShopAsset.json" becomes "ShopAsset" and matches the keys of
      // KnownAssets.
      files.insert(std::filesystem::path(file).stem().string());
    }
    for (const auto& [name, load] : KnownAssets()) {
      EXPECT_TRUE(files.contains(name)) << "no file for " << name;
      EXPECT_TRUE(load()) << name << " does not load";
      // Crossing off each known name leaves the files nobody has listed, which the check after the
      // loop reports. A listed asset without a file fails in the other direction, above.
      files.erase(name);
    }
    // The game's own assets are read by classes above the framework, and checked by the game's tests.
    for (const char* name : {"GameConfig"}) files.erase(name);
    // The message is evaluated only on failure, when the set has at least one entry, so begin() is
    // never read from an empty set.
    EXPECT_TRUE(files.empty()) << "an asset this test does not check: " << *files.begin();

    Definitions();
    Shops();
    Items();
    Unlocks();
    Tracks();
    Quests();
    Packages();
    OnlineRewards();
    Navigations();
    Invites();
    Chests();
    Gatcha();
    Arena();
    Achievements();
    Layers();
    Tutorials();
    TimerIds();
  }
};

TEST_F(ShippedContent, EveryShippedAssetLoadsAndEveryReferenceResolves) {
  // Replaces the roots the fixture has set, so the shipped content stands alone. It must come
  // before CheckEverything, which lists and loads from the roots in force.
  engine::content::SetRoots({testing_support::ShippedContent()});
  CheckEverything();
}

// Keeps the roots as the fixture has set them, so the same checks run over the test content too.
TEST_F(ShippedContent, TheTestContentSetLoadsAndEveryReferenceResolves) { CheckEverything(); }

}  // namespace test_shipped_content

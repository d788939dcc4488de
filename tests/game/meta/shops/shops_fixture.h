#pragma once

#include <string>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/audio/audio_test_clips.h"
#include "engine/audio/sound_database.h"
#include "engine/locale/localization.h"
#include "engine/runtime/services.h"
#include "engine/scene/scene_loader.h"
#include "game/level/play/game_broker.h"
#include "game/state/purchase_handler.h"
#include "game/state/state_fixture.h"

namespace shops_test {

// The player's parts with four priced packages (500 coins, a special offer, the no-ads package, which is the first
// non-consumable, and another non-consumable), a "vip" bonus of 50 coins, the purchase listeners and a canvas that
// knows the shop popups and the two level start popups the lives shop hands back to.
class ShopsTest : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    engine::Localization::Get().Load();
    engine::SoundDatabase sfx;
    for (const char* name : {"popup_open", "popup_close", "button", "sparkleSound"}) {
      sfx.Add(name, {.clips = {audio_test::MakeClip(0.1)}});
    }
    engine::Audio().AddDatabase("Sfx", std::move(sfx));
    WriteContent("GameAssets/IAPPackageAsset.json",
                 R"({"groups": [{"id": 5002, "name": "Shop"}, {"id": 5006, "name": "No Ads"}], "datas": [
      {"id": 5101, "name": "Coins", "groupId": 5002, "productId": "p.coins",
       "rewards": [{"id": 1, "currencies": [{"contentId": 1001, "amount": {"min": 500, "max": 500}}]}]},
      {"id": 5102, "name": "Special", "groupId": 5002, "productId": "p.special"},
      {"id": 5106, "name": "NoAds", "groupId": 5006, "productId": "p.noads", "type": "NonConsumable",
       "rewards": [{"id": 2, "stats": [{"contentId": 153247474, "value": 1}]}]},
      {"id": 5104, "name": "Other", "groupId": 5002, "productId": "p.other", "type": "NonConsumable"}]})");
    WriteContent("settings/prices.json", R"({"p.coins": "$1", "p.special": "$2", "p.noads": "$3", "p.other": "$4"})");
    WriteContent("GameAssets/GameConfig.json", R"({"bonusConfigs": [
      {"name": "rating", "rewardDetail": {"currencies": [{"contentId": 1001, "amount": {"min": 7, "max": 7}}]}},
      {"name": "vip", "rewardDetail": {"currencies": [{"contentId": 1001, "amount": {"min": 50, "max": 50}}]}}]})");
    WriteContent("scenes/shops.json", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [750, 1334]},
        {"type": "PopupRegistry", "popups": [{"name": "Purchase", "template": "shops/purchase"},
                                             {"name": "ShopBooster", "template": "shops/shop_booster"},
                                             {"name": "ShopCoin", "template": "shops/shop_coin"},
                                             {"name": "ShopLife", "template": "shops/shop_life"},
                                             {"name": "NoAds", "template": "shops/no_ads"},
                                             {"name": "LevelPlay", "template": "results/level_play"},
                                             {"name": "DailyPuzzlePlay", "template": "results/daily_puzzle_play"}]}]},
      {"name": "Purchases", "components": [{"type": "PurchaseHandler"}, {"type": "UIPurchase"}]}]})");
    ASSERT_TRUE(engine::scene::LoadScene("shops"));
    Frame();
  }

  // What the purchase listener does once the package layer has granted a package.
  static void Grant(const std::string& productId) {
    game::PurchaseHandler::iapIdIsBuying() = productId;
    game::GameBroker::Notify({"OnPurchaseCompleted"});
  }

  // Long enough for any popup to finish opening or closing.
  void Settle() { Frame(40); }
};

}  // namespace shops_test

/*
 * Turns the quests page's buttons into real changes of the player's state: earning and spending
 * share one signed coin helper, and the chest goes through the reward consumer.
 */
#include "app/gallery/gallery_quests.h"

#include "framework/player/currency/user_currency.h"
#include "framework/player/rewards/reward_consumer.h"

namespace app {
namespace {

void AddCoins(double amount) {
  if (std::shared_ptr<orvix::Currency> coins = orvix::UserCurrency::Get("Coin")) {
    // The change is made whole or not at all: with 30 coins, spending 30 leaves 0 and passes,
    // while spending 50 would give -20 and is dropped.
    if (coins->Value() + amount >= 0) coins->AddValue(amount, true, orvix::UnitApplyType::Single);
  }
}

}  // namespace

void GalleryQuests::Reflect(engine::TypeInfo<GalleryQuests>& type) {
  type.Base<engine::Component>()
      .Field("chest", &GalleryQuests::chest)
      .Method("EarnCoins", &GalleryQuests::EarnCoins)
      .Method("SpendCoins", &GalleryQuests::SpendCoins)
      .Method("OpenChest", &GalleryQuests::OpenChest);
}

void GalleryQuests::EarnCoins(int amount) { AddCoins(amount); }

void GalleryQuests::SpendCoins(int amount) { AddCoins(-amount); }

void GalleryQuests::OpenChest() {
  if (chest) orvix::RewardConsumer::ConsumeReward(*chest, 1);
}

void RegisterGalleryQuestsTypes() { engine::types::Register<GalleryQuests>("GalleryQuests"); }

}  // namespace app

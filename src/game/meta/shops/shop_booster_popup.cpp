/*
 * Sells one booster for coins or for a rewarded ad. Show creates the popup and passes the currency
 * to SetData, which settles the economic flow and the booster's name, lets ReadOffer work out
 * price and size, and has ShowOffer write them to the widgets. Both ways of paying end in
 * GrantBoost, which adds the boosters and hides the popup. While enabled it observes the coin
 * balance to keep the price colour right, and it pauses the level from OnShow to OnHide unless a
 * start popup is showing.
 */
#include "game/meta/shops/shop_booster_popup.h"

#include <any>
#include <utility>

#include "engine/canvas/localized_text.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/data/definitions/currency_definition.h"
#include "framework/player/currency/currency.h"
#include "framework/player/currency/user_currency.h"
#include "framework/startup/remote_config/remote_config.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_manager.h"
#include "game/meta/shops/coin_price_color.h"
#include "game/meta/shops/shop_coin_popup.h"
#include "game/screens/results/daily_puzzle_play_popup.h"
#include "game/screens/results/level_play_popup.h"
#include "game/state/currency_facade.h"
#include "game/state/set_health_protect.h"

namespace game {
namespace {

// The remote keys of a booster's pack price and size, with the tuning's defaults.
struct PackKeys {
  const char* costKey;
  const char* amountKey;
  // Pointers to members of GameConfig: the keys can be chosen without a configuration, and
  // ReadOffer reads the defaults from the live one.
  int GameConfig::* costDefault;
  int GameConfig::* amountDefault;
};

// The result serves both as the ad button's action and as the lookup key in PackKeysOf, so the two
// functions must agree on the spelling. The ThrowOut currency goes by "undo"; a missing or unknown
// booster becomes "default".
std::string TrackingNameOf(const std::string& currencyName) {
  if (currencyName == ThrowOut::kName) return "undo";
  if (currencyName == Hint::kName) return "hint";
  if (currencyName == Shuffle::kName) return "shuffle";
  if (currencyName == Freeze::kName) return "freeze";
  return "default";
}

// Over a start popup no level is running to hold or let go.
bool StartPopupShowing() { return LevelPlayPopup::isShow() || DailyPuzzlePlayPopup::isShow(); }

// A name without a pack, such as "default", gives nullopt, and ReadOffer then starts from a price
// and size of 0.
std::optional<PackKeys> PackKeysOf(const std::string& trackingName) {
  if (trackingName == "freeze") {
    return PackKeys{RemoteDefine::kFreezeCost, RemoteDefine::kFreezeAmount, &GameConfig::freezeShopCost,
                    &GameConfig::freezeShopAmount};
  }
  if (trackingName == "undo") {
    return PackKeys{RemoteDefine::kThrowOutCost, RemoteDefine::kThrowOutAmount, &GameConfig::throwOutShopCost,
                    &GameConfig::throwOutShopAmount};
  }
  if (trackingName == "hint") {
    return PackKeys{RemoteDefine::kHintCost, RemoteDefine::kHintAmount, &GameConfig::hintShopCost,
                    &GameConfig::hintShopAmount};
  }
  if (trackingName == "shuffle") {
    return PackKeys{RemoteDefine::kShuffleCost, RemoteDefine::kShuffleAmount, &GameConfig::shuffleShopCost,
                    &GameConfig::shuffleShopAmount};
  }
  return std::nullopt;
}

void ShowObject(engine::Component* component, bool show) {
  if (component) component->Owner().SetActive(show);
}

}  // namespace

void ShopBoosterPopup::Reflect(engine::TypeInfo<ShopBoosterPopup>& type) {
  type.Base<orvix::BasePopup>()
      .Field("titleText", &ShopBoosterPopup::titleText)
      .Field("amountText", &ShopBoosterPopup::amountText)
      .Field("costText", &ShopBoosterPopup::costText)
      .Field("icon", &ShopBoosterPopup::icon)
      .Field("buyButton", &ShopBoosterPopup::buyButton)
      .Field("uIRewardAdsButton", &ShopBoosterPopup::uIRewardAdsButton)
      .Method("BuyButtonAdClick", &ShopBoosterPopup::BuyButtonAdClick);
}

ShopBoosterPopup* ShopBoosterPopup::Show(orvix::CurrencyId currencyId, std::string desc) {
  ShopBoosterPopup* popup = orvix::BasePopup::Show<ShopBoosterPopup>(kPopupName, orvix::PopupShowMethod::NO_QUEUE);
  // The currency is handed over only after the framework call returns, so whatever runs during
  // that call still sees the fields' initial values.
  if (popup) popup->SetData(currencyId, desc);
  return popup;
}

void ShopBoosterPopup::SetData(orvix::CurrencyId currencyId, const std::string&) {
  GameConfig* config = GameConfig::Ins();
  // Flow 0 sells the whole pack for coins only; any other value sells single boosters, for coins
  // or for an ad. The configuration's gameLoseFlow is the default for the remote value, and 0 is
  // used without a configuration.
  economicFlow = orvix::RemoteConfig::GetInt(RemoteDefine::kEconomicFlow, config ? config->gameLoseFlow : 0);
  boost = orvix::UserCurrency::Get(currencyId.id);
  boostTrackingName = TrackingNameOf(boost ? boost->name : "");
  if (uIRewardAdsButton) uIRewardAdsButton->action = boostTrackingName;
  engine::LogInfo("{}", boostTrackingName);
  ReadOffer();
  ShowOffer();
}

// Works in two steps: the price and size of the whole pack are read first, and outside flow 0 they
// are then cut down to a single booster. Flow 0 returns in between, with the pack as it was read
// and the ad button hidden.
void ShopBoosterPopup::ReadOffer() {
  GameConfig* config = GameConfig::Ins();
  std::optional<PackKeys> keys = PackKeysOf(boostTrackingName);
  costValue = keys && config ? orvix::RemoteConfig::GetInt(keys->costKey, config->*keys->costDefault) : 0;
  amount = keys && config ? orvix::RemoteConfig::GetInt(keys->amountKey, config->*keys->amountDefault) : 0;
  // Cleared on each read, because SetData can be called again on the same popup with another
  // booster.
  soldOut_ = false;
  if (economicFlow == 0) {
    ShowObject(uIRewardAdsButton.Get(), false);
    return;
  }
  engine::LogInfo("Here");
  if (amount < 1) {
    // The single price is the pack price over the pack size: without a pack there is nothing to sell.
    engine::LogWarning("booster shop: the pack size of \"{}\" is {}; nothing is sold", boostTrackingName, amount);
    soldOut_ = true;
    costValue = 0;
    amount = 0;
    ShowObject(uIRewardAdsButton.Get(), false);
    return;
  }
  // Whole-number division drops the remainder: a pack of 3 for 1000 coins makes a single cost 333.
  // The size must still be the pack's here, so the price is divided before amount becomes 1, and
  // the check above keeps the divisor from being 0.
  costValue /= amount;
  amount = 1;
  ShowObject(uIRewardAdsButton.Get(), true);
}

void ShopBoosterPopup::ShowOffer() {
  if (titleText) {
    if (auto* localized = titleText->Owner().GetComponent<engine::LocalizedText>()) {
      localized->SetTerm("TXT_MOREBOOSTER");
    }
  }
  if (icon && boost) {
    std::shared_ptr<orvix::CurrencyDefinition> definition = boost->Definition();
    // A definition without a big icon leaves the sprite that is already there.
    if (definition && !definition->bigIcon.name.empty()) icon->SetSpriteField(definition->bigIcon);
  }
  if (amountText) amountText->SetText("+" + std::to_string(amount));
  if (costText) costText->SetText(std::to_string(costValue));
  if (buyButton) buyButton->interactable = !soldOut_;
  RefreshCostColor();
}

void ShopBoosterPopup::RefreshCostColor() {
  if (costText) PaintCoinPrice(*costText, costValue);
}

void ShopBoosterPopup::Start() {
  orvix::BasePopup::Start();
  if (buyButton) buyButton->onClick.Add([this] { BuyButtonClick(); }, this);
}

void ShopBoosterPopup::OnEnable() {
  orvix::BasePopup::OnEnable();
  // A change of balance arrives in OnNotify, so a red price turns white when coins are gained
  // while this popup is open.
  Coin::Subscribe(*this, false);
}

void ShopBoosterPopup::OnDisable() {
  Coin::Unsubscribe(*this);
  orvix::BasePopup::OnDisable();
}

void ShopBoosterPopup::OnNotify(orvix::IObservable&, std::span<const std::string>) { RefreshCostColor(); }

void ShopBoosterPopup::BuyButtonClick() {
  if (soldOut_) return;
  if (Coin::Value() < costValue) {
    // The coin shop is opened in its in-level form, which stays open after a purchase. This popup
    // is not hidden and nothing is bought yet, so the player has to press the button again.
    ShopCoinPopup::Show(true);
    return;
  }
  Coin::AddValue(-costValue, true);
  GrantBoost();
}

// Registered by name in Reflect so that it can be called from outside the class. It takes no coins
// and grants the same amount as a purchase does.
void ShopBoosterPopup::BuyButtonAdClick() {
  if (soldOut_) return;
  GrantBoost();
}

void ShopBoosterPopup::GrantBoost() {
  if (boost) boost->AddValue(amount, true, orvix::UnitApplyType::Single);
  // Set for both ways of paying, and before Hide, so the flag is already there when OnHide resumes
  // the game.
  if (GameManager* manager = GameBroker::GetGameManager()) manager->continueFromLose = true;
  Hide();
}

void ShopBoosterPopup::OnShow() {
  // OnShow and OnHide form a pair: this message has its counterpart there, and the pause has its
  // resume. A change to one side needs the same change on the other.
  GameBroker::Notify({"AddIngoredCurrency"});
  if (!StartPopupShowing()) GameBroker::PauseGame();
}

void ShopBoosterPopup::OnHide() {
  orvix::BasePopup::OnHide();
  GameBroker::Notify({"RemoveIngoredCurrency"});
  // ShopLifePopup listens to this event while it is enabled, and goes away if infinite lives are
  // running.
  SetHealthProtect::onSetInfinityLive().Raise();
  if (!StartPopupShowing()) GameBroker::ResumeGame();
}

}  // namespace game

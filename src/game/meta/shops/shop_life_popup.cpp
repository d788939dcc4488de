/*
 * Sells a full refill of lives for coins. Show stores where the popup was opened from, and those
 * flags decide whether buying or going back leads to a start popup. While enabled it observes the
 * coin balance to recolour the price, and it listens for the infinite lives event, which can close
 * it. The popup opened last is kept in a shared handle until it hides.
 */
#include "game/meta/shops/shop_life_popup.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/canvas/localized_text.h"
#include "engine/core/process_reset.h"
#include "framework/player/currency/currency.h"
#include "framework/startup/remote_config/remote_config.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/meta/shops/coin_price_color.h"
#include "game/meta/shops/shop_coin_popup.h"
#include "game/screens/results/daily_puzzle_play_popup.h"
#include "game/screens/results/level_play_popup.h"
#include "game/state/currency_facade.h"
#include "game/state/set_health_protect.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

engine::Handle<ShopLifePopup>& Instance() {
  static engine::ProcessState<engine::Handle<ShopLifePopup>> instance;
  return instance.Get();
}

// Tops lives up to the currency's ceiling.
void RefillLives() {
  std::shared_ptr<orvix::Currency> life = Life::GetCurrency();
  if (!life) return;
  // With a ceiling of 5 and 2 lives, 3 are added. A value at or above the ceiling is left alone,
  // so extra lives are not taken away.
  double missing = life->MaxValue() - life->Value();
  if (missing > 0) life->AddValue(missing, true, orvix::UnitApplyType::Single);
}

bool InfiniteLivesRunning() {
  UserSaveData* record = UserSaveData::Ins();
  // Without a save record infinite lives count as not running.
  return record && !UserSaveData::RunOut(record->healthProtectTime);
}

}  // namespace

void ShopLifePopup::Reflect(engine::TypeInfo<ShopLifePopup>& type) {
  type.Base<orvix::BasePopup>()
      .Field("bg", &ShopLifePopup::bg)
      .Field("title", &ShopLifePopup::title)
      .Field("costText", &ShopLifePopup::costText)
      .Field("buyButton", &ShopLifePopup::buyButton)
      .Field("backButton", &ShopLifePopup::backButton);
}

ShopLifePopup* ShopLifePopup::Show(bool playClick, bool dailyPuzzle, bool inhome, bool isRestart) {
  ShopLifePopup* popup = orvix::BasePopup::Show<ShopLifePopup>(kPopupName, orvix::PopupShowMethod::NO_QUEUE);
  Instance() = engine::Handle<ShopLifePopup>(popup);
  if (!popup) return nullptr;
  // These flags are set only after the framework call has returned, so nothing that runs during
  // that call may depend on them.
  popup->playClick = playClick;
  popup->DPMode = dailyPuzzle;
  popup->inHome = inhome;
  popup->isRestart = isRestart;
  if (popup->bg) popup->bg->SetActive(!inhome);
  return popup;
}

ShopLifePopup* ShopLifePopup::ins() { return Instance().Get(); }

void ShopLifePopup::Start() {
  orvix::BasePopup::Start();
  if (buyButton) buyButton->onClick.Add([this] { OnClickBuy(); }, this);
  if (backButton) backButton->onClick.Add([this] { OnClickBack(); }, this);
  GameConfig* config = GameConfig::Ins();
  // The remote price comes first, with the configuration's own as its default, or 0 without a
  // configuration. It is read once in Start, so a later change of the remote value does not alter
  // the price of this popup.
  refillLifeCost = orvix::RemoteConfig::GetInt(RemoteDefine::kReffilLifeCost, config ? config->refillLifeCost : 0);
}

void ShopLifePopup::OnEnable() {
  orvix::BasePopup::OnEnable();
  Coin::Subscribe(*this, false);
  // ShopBoosterPopup raises this event each time it hides, so CheckInfLife tests the actual state
  // before it closes anything.
  SetHealthProtect::onSetInfinityLive().Add([this] { CheckInfLife(); }, this);
}

void ShopLifePopup::OnDisable() {
  SetHealthProtect::onSetInfinityLive().RemoveOwner(this);
  Coin::Unsubscribe(*this);
  orvix::BasePopup::OnDisable();
}

void ShopLifePopup::OnShow() {
  if (title) {
    if (auto* localized = title->Owner().GetComponent<engine::LocalizedText>()) {
      // The title says the player is out of lives only at exactly 0; with some lives left it
      // offers more.
      localized->SetTerm(Life::Value() == 0 ? "TXT_OUTOFLIFE" : "TXT_GETMORELIFE");
    }
  }
  if (costText) costText->SetText(std::to_string(refillLifeCost));
  RefreshCostColor();
}

void ShopLifePopup::OnHide() {
  orvix::BasePopup::OnHide();
  // Show may already have stored a newer popup, whose handle must survive the hiding of this one.
  if (Instance().Get() == this) Instance() = {};
}

void ShopLifePopup::OnNotify(orvix::IObservable&, std::span<const std::string>) { RefreshCostColor(); }

void ShopLifePopup::RefreshCostColor() {
  if (costText) PaintCoinPrice(*costText, refillLifeCost);
}

void ShopLifePopup::CheckInfLife() {
  // Takes the same way out as the back button, so away from home the start popup opens here too.
  if (InfiniteLivesRunning()) OnClickBack();
}

void ShopLifePopup::OnClickBuy() {
  if (Coin::Value() < refillLifeCost) {
    // Opened with false, the coin shop closes itself after a purchase. This popup stays open
    // meanwhile, and its price is recoloured when the new balance is reported.
    ShopCoinPopup::Show(false);
    return;
  }
  Coin::AddValue(-refillLifeCost, true);
  RefillLives();
  // Opened by a play button, the shop hands back to the start popup it stood in for.
  if (playClick) ShowStartPopup(DPMode, inHome, isRestart);
  Hide();
}

void ShopLifePopup::OnClickBack() {
  Hide();
  // At home, hiding is enough. Elsewhere a start popup takes over, in the mode that
  // DailyPuzzleDefine reports now, whereas OnClickBuy uses the DPMode passed to Show. The false is
  // simply the value inHome has in this branch.
  if (!inHome) ShowStartPopup(DailyPuzzleDefine::DPMode(), false, isRestart);
}

// Both start popups take the same two flags; only the kind of level decides which one opens.
void ShopLifePopup::ShowStartPopup(bool dailyPuzzle, bool fromHome, bool restart) {
  if (dailyPuzzle) {
    DailyPuzzlePlayPopup::Show(fromHome, restart);
  } else {
    LevelPlayPopup::Show(fromHome, restart);
  }
}

}  // namespace game

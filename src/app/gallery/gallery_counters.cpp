/*
 * Lets buttons change coins, lives and a level, and shows the outcome on bars. The buttons never
 * touch the bars: they change the player's data, whose subscriptions call ShowLevel or
 * ShowCurrencies. Start subscribes and OnDestroy unsubscribes, so the page keeps listening while
 * it is disabled. Player data and bars may be missing, and the part concerned is then skipped.
 */
#include "app/gallery/gallery_counters.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/surfaces/view.h"
#include "engine/tween/value_tweens.h"
#include "framework/data/progress/stat_progress_asset.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/profile/user_data.h"
#include "framework/player/progress/user_progress.h"
#include "framework/ui/popups/base_popup.h"

namespace app {
namespace {

constexpr int kCoin = 1001;
constexpr int kLife = 1002;
// The subscription key is this number as decimal text, so Start, OnDestroy and GainLevel must go
// on using the same constant.
constexpr int kLevelStat = 1945832593;
constexpr int kLivesCeiling = 5;

// Null when the asset is missing, so callers check the result before using it.
std::shared_ptr<orvix::StatProgressGroupDetail> LevelTrack() {
  orvix::StatProgressAsset* asset = orvix::StatProgressAsset::Ins();
  return asset ? asset->FindGroupByStat(kLevelStat) : nullptr;
}

}  // namespace

void GalleryCounters::Reflect(engine::TypeInfo<GalleryCounters>& type) {
  type.Field("levelProgress", &GalleryCounters::levelProgress)
      .Field("coinGoal", &GalleryCounters::coinGoal)
      .Field("livesBar", &GalleryCounters::livesBar)
      .Field("levelStep", &GalleryCounters::levelStep)
      .Field("levelStepId", &GalleryCounters::levelStepId)
      .Field("coinGoalAmount", &GalleryCounters::coinGoalAmount)
      .Method("GainCoins", &GalleryCounters::GainCoins)
      .Method("GainBehindPopups", &GalleryCounters::GainBehindPopups)
      .Method("GainTwice", &GalleryCounters::GainTwice)
      .Method("SpendLife", &GalleryCounters::SpendLife)
      .Method("GainLife", &GalleryCounters::GainLife)
      .Method("GainLevel", &GalleryCounters::GainLevel);
}

// Subscribing and unsubscribing both go through this, so that the two always name the same object
// and method.
orvix::BaseUserData::Handler GalleryCounters::LevelHandler() {
  return orvix::BaseUserData::Handler::Bind(*this, &GalleryCounters::ShowLevel);
}
orvix::BaseUserData::Handler GalleryCounters::CoinHandler() {
  return orvix::BaseUserData::Handler::Bind(*this, &GalleryCounters::ShowCurrencies);
}

void GalleryCounters::OnEnable() {
  engine::SceneObject* pages = Owner().Parent();
  if (!pages) return;
  for (const auto& page : pages->Children()) {
    engine::View* view = page->GetComponent<engine::View>();
    // Leaves out this page itself, siblings without a view and those already hidden.
    if (page.get() != &Owner() && view && view->IsVisible()) view->Hide(true);
  }
}

void GalleryCounters::Start() {
  if (std::shared_ptr<orvix::UserData> profile = orvix::UserData::Ins()) {
    profile->Subscribe(std::to_string(kLevelStat), LevelHandler(), true);
  }
  if (std::shared_ptr<orvix::UserCurrency> currencies = orvix::UserCurrency::Ins()) {
    // Both currencies share one handler, because ShowCurrencies refreshes the two bars together.
    currencies->Subscribe("Coin", CoinHandler(), true);
    currencies->Subscribe("Life", CoinHandler(), false);
  }
  std::shared_ptr<orvix::StatProgressGroupDetail> track = LevelTrack();
  std::shared_ptr<orvix::UserProgress> progress = orvix::UserProgress::Ins();
  if (levelStep && track && progress) {
    std::shared_ptr<orvix::StatProgressGroup> group = progress->FindGroup(track->id);
    std::shared_ptr<orvix::ProgressDetail> step = track->Find(levelStepId);
    // The step gets its data only if the group and the step were both found. ShowLevel may run
    // before that, which is why it checks Detail() first.
    if (group && step) levelStep->SetData(group, step);
  }
}

void GalleryCounters::OnDestroy() {
  // The data is looked up again instead of being kept from Start, as it may no longer exist when
  // the page is destroyed.
  if (std::shared_ptr<orvix::UserData> profile = orvix::UserData::Ins()) {
    profile->Unsubscribe(std::to_string(kLevelStat), LevelHandler());
  }
  if (std::shared_ptr<orvix::UserCurrency> currencies = orvix::UserCurrency::Ins()) {
    currencies->Unsubscribe("Coin", CoinHandler());
    currencies->Unsubscribe("Life", CoinHandler());
  }
}

// The level over the requirement of the first step not yet reached.
void GalleryCounters::ShowLevel(orvix::BaseUserData&) {
  if (levelStep && levelStep->Detail()) levelStep->UpdateUI();
  if (!levelProgress) return;
  const int level = orvix::UserData::Stat(kLevelStat).AsInt();
  int require = level;
  if (std::shared_ptr<orvix::StatProgressGroupDetail> track = LevelTrack()) {
    // Relies on the steps being in rising order. With requirements 5, 10 and 20, level 7 stops at
    // 10 and shows 7 of 10, while level 10 moves on to 20. Past the last step, level 25 is shown
    // against 20.
    for (const std::shared_ptr<orvix::ProgressDetail>& step : track->progresses) {
      require = step->requireValue;
      if (step->requireValue > level) break;
    }
  }
  // Without a track the level is measured against itself, and the floor of 1 keeps level 0 from
  // being set against a requirement of 0.
  levelProgress->SetProgress(level, std::max(require, 1), 0.4f);
}

void GalleryCounters::ShowCurrencies(orvix::BaseUserData&) {
  if (coinGoal) {
    if (std::shared_ptr<orvix::Currency> coins = orvix::UserCurrency::Get(kCoin)) {
      coinGoal->SetPercent(static_cast<float>(coins->Value() / coinGoalAmount), 0.4f, 0, {});
    }
  }
  if (livesBar) {
    if (std::shared_ptr<orvix::Currency> lives = orvix::UserCurrency::Get(kLife)) {
      livesBar->MoveOver(static_cast<float>(lives->Value() / kLivesCeiling), 0.4f);
    }
  }
}

void GalleryCounters::GainCoins(int amount) {
  if (std::shared_ptr<orvix::Currency> coins = orvix::UserCurrency::Get(kCoin)) {
    coins->AddValue(amount, true, orvix::UnitApplyType::Single);
  }
}

// The popups are queued before the coins are added, so the gain happens with both already
// requested. The other order would show the counters changing with nothing in front.
void GalleryCounters::GainBehindPopups() {
  orvix::BasePopup::Show("NoticeFirst", orvix::PopupShowMethod::QUEUE);
  orvix::BasePopup::Show("NoticeSecond", orvix::PopupShowMethod::QUEUE);
  GainCoins(1000);
}

// Adds 1500 in two parts, the second 0.4 seconds later, which is the same figure the bars are
// given for their move. That lets the second gain arrive about when the first move ends.
void GalleryCounters::GainTwice() {
  GainCoins(1000);
  engine::Handle<GalleryCounters> self(this);
  engine::tween::DelayedCall(0.4f, [self] {
    // The page may be destroyed during the delay, so the handle is checked before use.
    if (self) self->GainCoins(500);
  }).SetTarget(*this);
}

void GalleryCounters::SpendLife() {
  if (std::shared_ptr<orvix::Currency> lives = orvix::UserCurrency::Get(kLife)) {
    lives->AddValue(-1, true, orvix::UnitApplyType::Single);
  }
}

void GalleryCounters::GainLife() {
  if (std::shared_ptr<orvix::Currency> lives = orvix::UserCurrency::Get(kLife)) {
    lives->AddValue(1, true, orvix::UnitApplyType::Single);
  }
}

// Nothing is redrawn here; the change of the stat reaches ShowLevel through the subscription made
// in Start.
void GalleryCounters::GainLevel() { orvix::UserData::AddStat(kLevelStat, 1); }

void RegisterGalleryCountersTypes() { engine::types::Register<GalleryCounters>("GalleryCounters"); }

}  // namespace app

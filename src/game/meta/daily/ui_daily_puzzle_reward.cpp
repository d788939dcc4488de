/*
 * Draws the month's chests and bar from the save data and pays a chest when its button is clicked.
 * The calendar hands over a date through SetDateTime, and both drawing and claiming read that
 * stored date. A claim is recorded first, then presented, and the chests are redrawn shortly
 * after.
 */
#include "game/meta/daily/ui_daily_puzzle_reward.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/value_tweens.h"
#include "framework/startup/remote_config/remote_config.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/screens/results/chest_popup.h"
#include "game/state/user_save_data.h"

namespace game {
namespace {

constexpr float kRedrawDelay = 0.1f;

}  // namespace

void UIDailyPuzzleReward::Reflect(engine::TypeInfo<UIDailyPuzzleReward>& type) {
  type.Base<engine::Component>()
      .Field("chests", &UIDailyPuzzleReward::chests)
      .Field("bar", &UIDailyPuzzleReward::bar)
      .Method("ClaimReward", &UIDailyPuzzleReward::ClaimReward)
      .Method("UpdateUI", &UIDailyPuzzleReward::UpdateUI);
}

// The remote value comes first in each case, with the game config's coins as the default, or 0
// when there is no config.
int UIDailyPuzzleReward::GetChestReward(int dayChestIndex) {
  // The remote keys were named for thresholds of 3, 10 and 30 days; the chests stand at 3, 7 and 25.
  const GameConfig* config = GameConfig::Ins();
  switch (dayChestIndex) {
    case 3: return orvix::RemoteConfig::GetInt(RemoteDefine::kWinPuzzle3, config ? config->dailyPuzzleWins3Coins : 0);
    case 7: return orvix::RemoteConfig::GetInt(RemoteDefine::kWinPuzzle10, config ? config->dailyPuzzleWins10Coins : 0);
    case 25:
      return orvix::RemoteConfig::GetInt(RemoteDefine::kWinPuzzle30, config ? config->dailyPuzzleWins30Coins : 0);
    default: return 0;
  }
}

void UIDailyPuzzleReward::Start() {
  for (const auto& slot : chests) {
    if (!slot || !slot->closeChest) continue;
    // Copied into the callback, so a later change of the slot's numDay does not alter what its
    // button claims.
    const int threshold = slot->numDay;
    slot->closeChest->onClick.Add([this, threshold] { ClaimReward(threshold); }, this);
  }
}

void UIDailyPuzzleReward::SetDateTime(engine::DateTime value) {
  datetime = value;
  UpdateUI();
}

void UIDailyPuzzleReward::ClaimReward(int reward) {
  UserSaveData* save = UserSaveData::Ins();
  if (!save || save->DPIsReceiveReward(datetime, reward)) return;
  // Recorded before the popup opens: until the delayed redraw the button can still be clicked, and
  // a second click then ends at the check above.
  save->DPReceiveReward(datetime, reward);
  ChestPopup::Show(ChestRewardType::DAILYPUZZLE, engine::Sequence(), GetChestReward(reward));
  engine::tween::DelayedCall(kRedrawDelay, [this] { UpdateUI(); }).SetTarget(*this).InRealTime();
}

void UIDailyPuzzleReward::UpdateUI() {
  const UserSaveData* save = UserSaveData::Ins();
  const int finished = save ? save->DPGetDaysCompleted(datetime) : 0;
  for (const auto& slot : chests) {
    if (!slot) continue;
    // With 7 days finished and the chest of 3 claimed, the chest of 3 is open, that of 7 can be
    // claimed and that of 25 stays closed.
    if (finished < slot->numDay) {
      slot->NotReach();
    } else if (save && save->DPIsReceiveReward(datetime, slot->numDay)) {
      slot->HaveClaimed();
    } else {
      slot->CanClaim();
    }
  }
  if (bar) bar->SetBar(finished);
}

}  // namespace game

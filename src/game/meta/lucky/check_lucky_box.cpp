#include "game/meta/lucky/check_lucky_box.h"

#include <memory>

#include "framework/player/core/core_handler.h"
#include "game/level/config/game_defines.h"
#include "game/state/grow_time_handler.h"
#include "game/state/user_save_data.h"

namespace game {

void CheckLuckyBox::Reflect(engine::TypeInfo<CheckLuckyBox>& type) { type.Base<engine::Component>(); }

void CheckLuckyBox::Start() {
  ForgetGrantedOnceDayIsOver();
  // The new set of a day that turns while the game runs reuses the contents of yesterday's: their grants must not
  // make today's revealed boxes glow.
  orvix::CoreHandler::OnLoginEvent().Add(
      [](bool newDay) {
        if (newDay) ForgetGrantedOnceDayIsOver();
      },
      this);
}

void CheckLuckyBox::OnDestroy() { orvix::CoreHandler::OnLoginEvent().RemoveOwner(this); }

void CheckLuckyBox::ForgetGrantedOnceDayIsOver() {
  UserSaveData* record = UserSaveData::Ins();
  if (!record || !UserSaveData::RunOut(record->luckyBoxTime)) return;
  if (record->luckyBoxRewardedLs) record->luckyBoxRewardedLs->clear();
  if (!record->luckyBoxTime) record->luckyBoxTime = std::make_shared<orvix::SynchronizableTime>();
  GrowTimeHandler::UpdateTimeByDay(*record->luckyBoxTime, KeyTimeDefine::kLuckyBox, 1);
}

}  // namespace game

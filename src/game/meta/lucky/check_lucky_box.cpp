#include "game/meta/lucky/check_lucky_box.h"

#include <memory>

#include "game/level/config/game_defines.h"
#include "game/state/grow_time_handler.h"
#include "game/state/user_save_data.h"

namespace game {

void CheckLuckyBox::Reflect(engine::TypeInfo<CheckLuckyBox>& type) { type.Base<engine::Component>(); }

void CheckLuckyBox::Start() {
  UserSaveData* record = UserSaveData::Ins();
  if (!record || !UserSaveData::RunOut(record->luckyBoxTime)) return;
  if (record->luckyBoxRewardedLs) record->luckyBoxRewardedLs->clear();
  if (!record->luckyBoxTime) record->luckyBoxTime = std::make_shared<orvix::SynchronizableTime>();
  GrowTimeHandler::UpdateTimeByDay(*record->luckyBoxTime, KeyTimeDefine::kLuckyBox, 1);
}

}  // namespace game

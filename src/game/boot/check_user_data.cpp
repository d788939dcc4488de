#include "game/boot/check_user_data.h"

#include <exception>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/surfaces/ui_events.h"
#include "game/meta/leaderboard/leaderboard_handler.h"
#include "game/meta/profile/user_profile_handler.h"
#include "game/screens/adapt/fade_loading_control.h"
#include "game/state/grow_time_handler.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game {

void CheckUserData::Reflect(engine::TypeInfo<CheckUserData>& type) { type.Base<engine::Component>(); }

void CheckUserData::OnCreate() {
  engine::UIEvents::Listen(FadeLoadingControl::kGoToMain, [] { OnGoToMain(); }, this);
  CheckNewDay();
}

void CheckUserData::OnGoToMain() {
  const std::string name = UserProperty::Name();
  if (name == kDefaultName || name.empty()) GiveGeneratedName();
}

engine::Task<> CheckUserData::GiveGeneratedName() {
  // The player stays off the boards' scores until a name of their own is confirmed.
  UserProperty::SetName("User " + UserProfileHandler::generateID());
  UserProfileHandler::RandomAvatar();
  try {
    co_await LeaderboardHandler::SubmitPlayerData();
  } catch (const std::exception& error) {
    engine::LogWarning("The generated name was not written to the boards: {}", error.what());
  }
}

void CheckUserData::CheckNewDay() {
  UserSaveData* record = UserSaveData::Ins();
  if (!record || !UserSaveData::RunOut(record->nextDayTime)) return;
  UserProperty::SetUserContLose(orvix::StatValue(0));
  // Saved with the deadline below: a new day must not end up with the old day's continue used up.
  UserProperty::Save();
  engine::LogInfo("T-- Update new day complete!");
  if (!record->nextDayTime) record->nextDayTime = std::make_shared<orvix::SynchronizableTime>();
  GrowTimeHandler::UpdateTimeByDay(*record->nextDayTime, 1);
}

}  // namespace game

/*
 * Runs the login steps in turn as a coroutine: each await holds back what follows, so the login
 * update sees the finished sync and the player's settings are restored last.
 */
#include "app/player_start.h"

#include "framework/online/backend/firebase_manager.h"
#include "framework/startup/login/player_login.h"
#include "framework/tracking/tracking_manager.h"

namespace app {

engine::Task<void> StartPlayer() {
  orvix::FirebaseManager::Init();
  orvix::tracking::TrackingManager::Init();
  orvix::login::MakeOfflineId();
  co_await orvix::login::SyncRemoteData();
  co_await orvix::login::UpdateUserLogin();
  orvix::login::RestorePlayerSettings();
}

}  // namespace app

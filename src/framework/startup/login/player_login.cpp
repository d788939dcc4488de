/*
 * Does the login work in separate pieces: give the player an id, load the cloud document under
 * that id, run the daily login and apply the saved settings. State passes between them through
 * UserData and the other player singletons, not through arguments. The user id has to be set
 * before SyncRemoteData, which names the document by it.
 */
#include "framework/startup/login/player_login.h"

#include <memory>

#include "engine/core/wait.h"
#include "framework/foundation/text/string_ext.h"
#include "framework/online/cloud/firestore.h"
#include "framework/online/cloud/remote_data_manager.h"
#include "framework/online/cloud/user/firestore_user_data.h"
#include "framework/player/arena/user_arena.h"
#include "framework/player/core/core_handler.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/inventory/user_inventory.h"
#include "framework/player/online_rewards/user_online_reward.h"
#include "framework/player/profile/user_data.h"
#include "framework/player/progress/user_progress.h"
#include "framework/player/quests/user_quest.h"
#include "framework/player/shops/user_shop.h"
#include "framework/player/store/user_store.h"
#include "framework/player/tutorial/user_tutorial.h"
#include "framework/startup/global_config.h"
#include "framework/startup/mixer/mixer_fader.h"
#include "framework/ui/language/player_language.h"

namespace orvix::login {
namespace {

constexpr int kOfflineUserIdLength = 12;
constexpr int kProfileIdLength = 6;
constexpr double kDocumentDelaySeconds = 0.2;

bool StoreRemoteData() {
  GlobalConfig* config = GlobalConfig::Ins();
  return config && config->StoreRemoteData();
}

// A part that is not saved on the device stays unbound.
void BindParts() {
  UserCurrency::Ins()->CreateRemoteUpdater();
  UserData::Ins()->CreateRemoteUpdater();
  UserProgress::Ins()->CreateRemoteUpdater();
  UserInventory::Ins()->CreateRemoteUpdater();
  UserQuest::Ins()->CreateRemoteUpdater();
  UserShop::Ins()->CreateRemoteUpdater();
  UserOnlineReward::Ins()->CreateRemoteUpdater();
  UserArena::Ins()->CreateRemoteUpdater();
  UserStore::Ins()->CreateRemoteUpdater();
  UserTutorial::Ins()->CreateRemoteUpdater();
}

}  // namespace

void MakeOfflineId() {
  // Only the user id is tested: when it is empty, a profile code that is already stored is
  // replaced too.
  if (!UserData::UserId().empty()) return;
  UserData::SetUserId(StringExt::RandomAlphabet(kOfflineUserIdLength));
  UserData::SetProfileId(StringExt::RandomAlphabetWithNumber(kProfileIdLength));
}

engine::Task<void> SyncRemoteData() {
  if (!StoreRemoteData()) co_return;
  // The factory is set before GetOrCreate asks for the document, and the parts are bound before
  // the load so that they are there to take its data in.
  remotedata::RemoteDataManager::SetFactory<remotedata::FirestoreUserData>(std::make_shared<remotedata::Firestore>());
  BindParts();
  co_await engine::RealSeconds(kDocumentDelaySeconds);
  co_await remotedata::RemoteDataManager::GetOrCreate<remotedata::FirestoreUserData>("Users", UserData::UserId());
}

engine::Task<void> UpdateUserLogin() {
  CoreHandler* hub = CoreHandler::Ins();
  // Without a hub the login is skipped and the task still ends as a success, so whoever awaits it
  // goes on.
  if (!hub) co_return;
  hub->Init();
  co_await hub->DoLogin();
}

void RestorePlayerSettings() {
  // Only the muted case is acted on; a setting that is on leaves the mixer's volume as it stands.
  // The duration of 0 asks for no gradual fade.
  if (!UserData::MusicOn()) MixerFader::ToMute(MixerFader::MusicParam(), 0);
  if (!UserData::SfxOn()) MixerFader::ToMute(MixerFader::SfxParam(), 0);
  RestorePlayerLanguage();
}

}  // namespace orvix::login

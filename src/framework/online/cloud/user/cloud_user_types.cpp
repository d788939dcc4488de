/*
 * Registers the types of the player's cloud record with the engine's reflection. BaseFirestoreData
 * finds a record's description by its runtime type and throws std::logic_error when there is none,
 * so a record class has to be registered before its fields are first read or written.
 */
#include "framework/online/cloud/user/cloud_user_types.h"

#include "engine/core/reflection.h"
#include "framework/data/save/remotable/remotable_user_data.h"
#include "framework/online/cloud/user/firestore_user_data.h"

namespace orvix {

void RegisterCloudUserTypes() {
  using namespace remotedata;
  // The names are plain strings, the class names without their namespace; renaming a class does
  // not change them.
  engine::types::Register<RemoteProgressGroup>("RemoteProgressGroup");
  engine::types::Register<RemoteQuest>("RemoteQuest");
  engine::types::Register<RemoteQuestGroup>("RemoteQuestGroup");
  engine::types::Register<RemoteShopItem>("RemoteShopItem");
  engine::types::Register<RemoteShop>("RemoteShop");
  engine::types::Register<RemoteInStorePackage>("RemoteInStorePackage");
  engine::types::Register<RemoteStore>("RemoteStore");
  engine::types::Register<RemoteItem>("RemoteItem");
  engine::types::Register<RemoteChestKey>("RemoteChestKey");
  engine::types::Register<RewardOnlineRewardData>("RewardOnlineRewardData");
  engine::types::Register<RemoteOnlineReward>("RemoteOnlineReward");
  engine::types::Register<RemoteArena>("RemoteArena");
  engine::types::Register<FirestoreUserData>("FirestoreUserData");
  // The base of the single parts bound to the player's document.
  engine::types::Register<RemotableUserData<FirestoreUserData>>("RemotableUserData<FirestoreUserData>");
}

}  // namespace orvix

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "framework/data/packages/iap_package_asset.h"
#include "framework/data/save/remotable/remotable_user_data_group.h"
#include "framework/online/cloud/user/firestore_user_data.h"
#include "framework/player/store/in_store_package.h"
#include "framework/player/store/in_store_package_group.h"

namespace orvix {

class UserStore;
using UserStoreBase = RemotableUserDataGroup<remotedata::FirestoreUserData, InStorePackage, IAPPackage,
                                             InStorePackageGroup, IAPPackageGroup>;

// The player's side of the in-store packages: one package per offered definition, sorted into package groups, and
// the number of packages granted. Groups that do not refresh are made at load with every package; refreshing
// groups at the first login, and drawn again at new-day logins once their deadline has passed. Widgets follow a
// package under its definition id and a group under its id, its refills under "Refresh" and the id. With cloud
// storage on, the part keeps "Stores" and "TotalPurchase" of the player's document.
class UserStore : public UserStoreBase {
 public:
  static void Reflect(engine::TypeInfo<UserStore>& type);

  // The one part of the local store; null once the store is gone.
  static std::shared_ptr<UserStore> Ins();

  void OnLoad() override;
  bool AutoCreateNewGroup(const std::shared_ptr<IAPPackageGroup>& groupDetail) override;
  std::shared_ptr<InStorePackage> CreateNew(const std::shared_ptr<IAPPackage>& detail) override;
  std::shared_ptr<IAPPackage> FindDetail(int detailId) override;
  std::vector<std::shared_ptr<IAPPackage>> FindDetailsByGroup(int groupId) override;
  std::shared_ptr<InStorePackageGroup> CreateNewGroup(const std::shared_ptr<IAPPackageGroup>& groupDetail) override;
  std::shared_ptr<IAPPackageGroup> FindGroupDetail(int groupId) override;
  std::shared_ptr<IAPPackageGroup> FindGroupDetail(const std::shared_ptr<IAPPackage>& detail) override;
  std::vector<std::shared_ptr<IAPPackageGroup>> GroupDetails() override;
  void OnRemoteDataSync(std::shared_ptr<remotedata::FirestoreUserData> remoteData) override;
  void OnRemoteDataCreated(std::shared_ptr<remotedata::FirestoreUserData> remoteData) override;

  int TotalBuy() const { return totalBuy; }

  // A refreshing group the player lacks is made and filled; the others only read their deadline, and an
  // unlimited one takes the packages added to its definition since.
  void UpdateLogin();
  // Every refreshing group is made when missing, and refilled when its deadline has passed.
  void UpdateNewDayLogin();
  // Writes every synchronised group that the player's document lacks; nothing before the document has loaded.
  void CorrectSyncStores();

  // Throws NullReferenceError ("Group id does not exists") for a group the player does not have.
  std::vector<std::shared_ptr<InStorePackage>> FindActiveInGroup(int groupId);
  std::shared_ptr<InStorePackage> FindAndActive(int packageId);
  void UpdateBuyPackage(const std::shared_ptr<InStorePackage>& package);
  // Throws NullReferenceError ("Group id does not exists") for a group the player does not have.
  bool HaveFreePackage(int groupId);

  // Refills the group when its deadline has passed, else tells its scope. Nobody needs to wait for it; a failed
  // deadline call is logged and ends it.
  engine::Task<> RefreshGroupAsync(std::shared_ptr<InStorePackageGroup> group);
  // A new selection of packages at once; tells nobody.
  void RefreshGroup(InStorePackageGroup& group);
  // Announces the refill, then moves the deadline one period on.
  engine::Task<> UpdateRefreshTimeAndNotify(std::shared_ptr<InStorePackageGroup> group);
  void DirtyAndNotifyRefreshGroup(InStorePackageGroup& group);

  // The document writers, heard on the three events while cloud storage is on.
  void OnGroupRefreshed(InStorePackageGroup& group);
  void OnGroupUpdated(InStorePackageGroup& group);
  void OnPackageUpdated(InStorePackage& package);
  // The whole group with all its packages, into the document and queued at "Stores.<id>".
  void CreateRemoteStore(InStorePackageGroup& group);

  std::int32_t totalBuy = 0;
  engine::Event<InStorePackageGroup&> onGroupRefreshed;
  engine::Event<InStorePackage&> onPackageUpdated;
  // Raised once a refilled group's new deadline is stored.
  engine::Event<InStorePackageGroup&> onGroupUpdated;

 private:
  void SubscribeCloudWriters();
  // The group's packages in the document as they stand.
  remotedata::RemoteStore RecordOf(InStorePackageGroup& group);
  void ReadStore(const remotedata::RemoteStore& record);
  // A new package of the definition, added to the part.
  std::shared_ptr<InStorePackage> AddNew(const std::shared_ptr<IAPPackage>& detail);
};

}  // namespace orvix

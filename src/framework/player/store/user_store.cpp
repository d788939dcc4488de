#include "framework/player/store/user_store.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/data/save/local_data.h"
#include "framework/online/cloud/user/user_document_sources.h"
#include "framework/player/document_writes.h"
#include "framework/player/profile/user_data.h"
#include "framework/startup/global_config.h"

namespace orvix {
namespace {

const std::string kStores = "Stores";
const std::string kTotalPurchase = "TotalPurchase";
const std::string kRefresh = "Refresh";

using remotedata::RemoteInStorePackage;
using remotedata::RemoteStore;

bool StoreRemoteData() {
  GlobalConfig* config = GlobalConfig::Ins();
  return config && config->StoreRemoteData();
}

bool Synced(InStorePackageGroup& group) {
  std::shared_ptr<IAPPackageGroup> detail = group.Detail();
  return detail && detail->sync;
}

RemoteInStorePackage RecordOf(const InStorePackage& package) {
  return RemoteInStorePackage(package.DetailId(), package.Active(), package.Quantity(), package.PurchaseCount(),
                              package.PromotionEndTime());
}

void CopyInto(RemoteInStorePackage& record, const InStorePackage& package) {
  record.Active = package.Active();
  record.Quantity = package.Quantity();
  record.PurchaseCount = package.PurchaseCount();
  record.PromotionEndTime = remotedata::Timestamp(package.PromotionEndTime());
}

// A deadline read that only brings the held deadline up to date; nobody waits for it.
engine::Task<> ReadDeadline(std::shared_ptr<InStorePackageGroup> group) {
  try {
    co_await group->refreshTime.GetTime(UserData::UserId());
  } catch (const std::exception& error) {
    engine::LogWarning("Package group {}: reading its deadline failed: {}", group->Id(), error.what());
  }
}

}  // namespace

void UserStore::Reflect(engine::TypeInfo<UserStore>& type) {
  type.Base<UserStoreBase>().Field("totalBuy", &UserStore::totalBuy);
}

std::shared_ptr<UserStore> UserStore::Ins() { return LocalData::Get<UserStore>(); }

// --- the group look-ups ---

bool UserStore::AutoCreateNewGroup(const std::shared_ptr<IAPPackageGroup>& groupDetail) {
  return !groupDetail->refreshConfig.enabled;
}

std::shared_ptr<InStorePackage> UserStore::CreateNew(const std::shared_ptr<IAPPackage>& detail) {
  return std::make_shared<InStorePackage>(*detail, FindGroup(detail->groupId));
}

std::shared_ptr<IAPPackage> UserStore::FindDetail(int detailId) {
  IAPPackageAsset* asset = IAPPackageAsset::Ins();
  return asset ? asset->Find(detailId) : nullptr;
}

std::vector<std::shared_ptr<IAPPackage>> UserStore::FindDetailsByGroup(int groupId) {
  IAPPackageAsset* asset = IAPPackageAsset::Ins();
  if (!asset) return {};
  std::vector<std::shared_ptr<IAPPackage>> details = asset->FindByGroup(groupId);
  std::erase(details, nullptr);
  return details;
}

std::shared_ptr<InStorePackageGroup> UserStore::CreateNewGroup(const std::shared_ptr<IAPPackageGroup>& groupDetail) {
  return std::make_shared<InStorePackageGroup>(*groupDetail);
}

std::shared_ptr<IAPPackageGroup> UserStore::FindGroupDetail(int groupId) {
  IAPPackageAsset* asset = IAPPackageAsset::Ins();
  return asset ? asset->FindGroup(groupId) : nullptr;
}

std::shared_ptr<IAPPackageGroup> UserStore::FindGroupDetail(const std::shared_ptr<IAPPackage>& detail) {
  return detail ? FindGroupDetail(detail->groupId) : nullptr;
}

std::vector<std::shared_ptr<IAPPackageGroup>> UserStore::GroupDetails() {
  IAPPackageAsset* asset = IAPPackageAsset::Ins();
  if (!asset) return {};
  std::vector<std::shared_ptr<IAPPackageGroup>> groupDetails = asset->Groups();
  std::erase(groupDetails, nullptr);
  return groupDetails;
}

// --- load and login ---

void UserStore::OnLoad() {
  UserStoreBase::OnLoad();
  for (auto& [detailId, package] : datas) package->OnLoadProductId();
  if (StoreRemoteData()) SubscribeCloudWriters();
}

void UserStore::SubscribeCloudWriters() {
  onGroupUpdated.Add([this](InStorePackageGroup& group) { OnGroupUpdated(group); });
  onGroupRefreshed.Add([this](InStorePackageGroup& group) { OnGroupRefreshed(group); });
  onPackageUpdated.Add([this](InStorePackage& package) { OnPackageUpdated(package); });
  // A document made for this player starts from the purchases already counted here.
  remotedata::NewUserDocumentSources().totalPurchase = [] {
    std::shared_ptr<UserStore> part = Ins();
    return part ? part->totalBuy : 0;
  };
}

std::shared_ptr<InStorePackage> UserStore::AddNew(const std::shared_ptr<IAPPackage>& detail) {
  std::shared_ptr<InStorePackage> package = CreateNew(detail);
  Add(package);
  dirty = true;
  return package;
}

void UserStore::UpdateLogin() {
  for (const std::shared_ptr<IAPPackageGroup>& groupDetail : GroupDetails()) {
    if (!groupDetail->refreshConfig.enabled) continue;
    std::shared_ptr<InStorePackageGroup> group = FindGroup(groupDetail->id);
    if (!group) {
      group = GetOrCreateGroup(groupDetail);
      dirty = true;
      RefreshGroupAsync(group);
      continue;
    }
    ReadDeadline(group);
    if (groupDetail->refreshConfig.limit.type != LimitType::Unlimit) continue;
    for (const std::shared_ptr<IAPPackage>& detail : FindDetailsByGroup(groupDetail->id)) {
      if (Contains(detail->id)) continue;
      onPackageUpdated.Raise(*AddNew(detail));
    }
  }
}

void UserStore::UpdateNewDayLogin() {
  for (const std::shared_ptr<IAPPackageGroup>& groupDetail : GroupDetails()) {
    if (!groupDetail->refreshConfig.enabled) continue;
    if (!FindGroup(groupDetail->id)) dirty = true;
    RefreshGroupAsync(GetOrCreateGroup(groupDetail));
  }
}

// --- packages ---

std::vector<std::shared_ptr<InStorePackage>> UserStore::FindActiveInGroup(int groupId) {
  return *FindByGroup(groupId, [](const std::shared_ptr<InStorePackage>& package) { return package->Active(); });
}

std::shared_ptr<InStorePackage> UserStore::FindAndActive(int packageId) {
  std::shared_ptr<InStorePackage> package = Find(packageId);
  if (package && package->Activate()) {
    DirtyAndNotify({std::to_string(packageId)});
    onPackageUpdated.Raise(*package);
  }
  return package;
}

void UserStore::UpdateBuyPackage(const std::shared_ptr<InStorePackage>& package) {
  if (!package) return;
  totalBuy += 1;
  package->UpdateBuy();
  Notify({std::to_string(package->DetailId()), std::to_string(package->GroupId())});
  onPackageUpdated.Raise(*package);
  Save();
}

bool UserStore::HaveFreePackage(int groupId) {
  for (const std::shared_ptr<InStorePackage>& package : FindActiveInGroup(groupId)) {
    std::shared_ptr<IAPPackage> detail = package->Detail();
    if (package->Available() && detail && detail->free) return true;
  }
  return false;
}

// --- refills ---

engine::Task<> UserStore::RefreshGroupAsync(std::shared_ptr<InStorePackageGroup> group) {
  std::shared_ptr<UserStore> self = Ins();
  try {
    const engine::DateTime deadline = co_await group->refreshTime.GetTime(UserData::UserId());
    if (deadline > engine::time::Now()) {
      Notify({std::to_string(group->Id())});
      co_return;
    }
    RefreshGroup(*group);
    co_await UpdateRefreshTimeAndNotify(group);
  } catch (const std::exception& error) {
    engine::LogWarning("Package group {}: refill failed: {}", group->Id(), error.what());
  }
}

void UserStore::RefreshGroup(InStorePackageGroup& group) {
  std::shared_ptr<IAPPackageGroup> groupDetail = group.Detail();
  if (!groupDetail) return;
  group.UpdateLayer();
  RemoveByGroup(group.Id());
  std::vector<std::shared_ptr<IAPPackage>> candidates = FindDetailsByGroup(group.Id());
  std::vector<std::shared_ptr<IAPPackage>> chosen;
  const LimitConfig& limit = groupDetail->refreshConfig.limit;
  if (limit.type == LimitType::ByAmount) {
    std::erase_if(candidates, [&chosen](const std::shared_ptr<IAPPackage>& candidate) {
      if (!candidate->showAlways) return false;
      chosen.push_back(candidate);
      return true;
    });
    while (static_cast<int>(chosen.size()) < limit.value && !candidates.empty()) {
      const int index = engine::random::Range(0, static_cast<int>(candidates.size()));
      chosen.push_back(candidates[static_cast<std::size_t>(index)]);
      candidates.erase(candidates.begin() + index);
    }
  } else {
    chosen = std::move(candidates);
  }
  for (const std::shared_ptr<IAPPackage>& detail : chosen) AddNew(detail);
}

engine::Task<> UserStore::UpdateRefreshTimeAndNotify(std::shared_ptr<InStorePackageGroup> group) {
  std::shared_ptr<UserStore> self = Ins();
  DirtyAndNotifyRefreshGroup(*group);
  std::shared_ptr<IAPPackageGroup> groupDetail = group->Detail();
  if (!groupDetail) co_return;
  const PeriodConfig period = groupDetail->refreshConfig.period;
  co_await group->refreshTime.UpdateTime(UserData::UserId(), &period);
  DirtyAndNotify({std::to_string(group->Id())});
  onGroupUpdated.Raise(*group);
}

void UserStore::DirtyAndNotifyRefreshGroup(InStorePackageGroup& group) {
  const std::string id = std::to_string(group.Id());
  DirtyAndNotify({id, kRefresh + id});
  onGroupRefreshed.Raise(group);
}

// --- the player's document ---

RemoteStore UserStore::RecordOf(InStorePackageGroup& group) {
  RemoteStore record(group.Id(), group.layerId, group.refreshTime.LocalTime());
  auto& packages = record.Packages.emplace();
  if (groups.Contains(group.Id())) {
    for (const std::shared_ptr<InStorePackage>& package : *FindByGroup(group.Id())) {
      packages.Set(std::to_string(package->DetailId()), orvix::RecordOf(*package));
    }
  }
  return record;
}

void UserStore::CreateRemoteStore(InStorePackageGroup& group) {
  DocumentWrites writes{*this};
  if (!writes) return;
  auto& records = writes.Record().Stores;
  if (!records) records.emplace();
  RemoteStore record = RecordOf(group);
  records->Set(std::to_string(group.Id()), record);
  writes.Queue(kStores, group.Id(), record);
}

void UserStore::OnGroupRefreshed(InStorePackageGroup& group) { CreateRemoteStore(group); }

void UserStore::OnGroupUpdated(InStorePackageGroup& group) {
  DocumentWrites writes{*this};
  if (!writes || !writes.Record().Stores) return;
  // Every group that has a record keeps it in step, so that a refilled group's record carries its new deadline.
  RemoteStore* record = writes.Record().Stores->Find(std::to_string(group.Id()));
  if (!record) return;
  record->LayerId = group.layerId;
  record->NextRefreshTime = remotedata::Timestamp(group.refreshTime.LocalTime());
  writes.Queue(kStores, group.Id(), *record);
}

void UserStore::OnPackageUpdated(InStorePackage& package) {
  DocumentWrites writes{*this};
  if (!writes) return;
  auto& records = writes.Record().Stores;
  RemoteStore* store = records ? records->Find(std::to_string(package.GroupId())) : nullptr;
  if (store) {
    if (!store->Packages) store->Packages.emplace();
    RemoteInStorePackage& record = (*store->Packages)[std::to_string(package.DetailId())];
    record.Id = package.DetailId();
    CopyInto(record, package);
    writes.Queue(kStores + "." + std::to_string(store->Id) + ".Packages", package.DetailId(), record);
  }
  writes.Record().TotalPurchase = totalBuy;
  writes.Queue(kTotalPurchase, totalBuy);
}

void UserStore::CorrectSyncStores() {
  DocumentWrites writes{*this};
  if (!writes) return;
  for (const std::shared_ptr<InStorePackageGroup>& group : FindAllGroups()) {
    const auto& records = writes.Record().Stores;
    if (Synced(*group) && (!records || !records->Contains(std::to_string(group->Id())))) CreateRemoteStore(*group);
  }
}

void UserStore::OnRemoteDataCreated(std::shared_ptr<remotedata::FirestoreUserData> remoteData) {
  if (!remoteData) return;
  auto& records = remoteData->Stores.emplace();
  for (const std::shared_ptr<InStorePackageGroup>& group : FindAllGroups()) {
    if (Synced(*group)) records.Set(std::to_string(group->Id()), RecordOf(*group));
  }
  DocumentWrites(remoteData).Queue(kStores, records);
}

void UserStore::OnRemoteDataSync(std::shared_ptr<remotedata::FirestoreUserData> remoteData) {
  if (!remoteData) return;
  if (!remoteData->Stores) {
    OnRemoteDataCreated(remoteData);
    return;
  }
  if (remoteData->TotalPurchase) {
    totalBuy = *remoteData->TotalPurchase;
  } else {
    // A count never written is the player's own, not none bought.
    remoteData->TotalPurchase = totalBuy;
    DocumentWrites(remoteData).Queue(kTotalPurchase, totalBuy);
  }
  for (const auto& [key, record] : *remoteData->Stores) ReadStore(record);
}

void UserStore::ReadStore(const RemoteStore& record) {
  std::shared_ptr<InStorePackageGroup> group = FindGroup(record.Id);
  if (!group) {
    std::shared_ptr<IAPPackageGroup> groupDetail = FindGroupDetail(record.Id);
    if (!groupDetail) return;
    group = GetOrCreateGroup(groupDetail);
  }
  group->refreshTime.SetLocalTime(record.NextRefreshTime.Local());
  if (!record.Packages) return;
  for (const auto& [key, entry] : *record.Packages) {
    std::shared_ptr<InStorePackage> package = Find(entry.Id);
    if (!package) {
      std::shared_ptr<IAPPackage> detail = FindDetail(entry.Id);
      // A package that has moved to another group joins it only when the player has that group.
      if (!detail || !FindGroup(detail->groupId)) continue;
      package = CreateNew(detail);
      Add(package);
    }
    package->active = entry.Active;
    package->quantity = entry.Quantity;
    package->purchaseCount = entry.PurchaseCount;
    package->promotionEndTime = entry.PromotionEndTime.Local();
  }
}

}  // namespace orvix

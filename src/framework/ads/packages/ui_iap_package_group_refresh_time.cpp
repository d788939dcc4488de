/*
 * Shows the count-down of one package group that refills. Start looks the group up once, sets the
 * object's active state from the group's refresh config, and subscribes to the store under the
 * group's id only when refilling is enabled. Each notification then restarts the count-down from
 * the seconds the group has left.
 */
#include "framework/ads/packages/ui_iap_package_group_refresh_time.h"

#include "engine/scene/scene_object.h"
#include "framework/player/store/user_store.h"

namespace orvix {

void UIIAPPackageGroupRefreshTime::Reflect(engine::TypeInfo<UIIAPPackageGroupRefreshTime>& type) {
  type.Base<engine::Component>()
      .Field("groupId", &UIIAPPackageGroupRefreshTime::groupId)
      .Field("refreshTime", &UIIAPPackageGroupRefreshTime::refreshTime);
}

void UIIAPPackageGroupRefreshTime::Start() {
  // An id of -1 returns before SetActive, so the object keeps the active state it had.
  if (groupId.id == -1) return;
  std::shared_ptr<UserStore> store = UserStore::Ins();
  group = store ? store->FindGroup(groupId.id) : nullptr;
  std::shared_ptr<IAPPackageGroup> detail = group ? group->Detail() : nullptr;
  bool refreshing = detail && detail->refreshConfig.enabled;
  Owner().SetActive(refreshing);
  if (!refreshing) return;
  store_ = store;
  store->Subscribe(*this, {std::to_string(groupId.id)});
}

void UIIAPPackageGroupRefreshTime::OnDestroy() {
  if (std::shared_ptr<BaseUserData> store = store_.lock()) store->Unsubscribe(*this);
}

void UIIAPPackageGroupRefreshTime::OnNotify(IObservable&, std::span<const std::string>) {
  if (refreshTime && group) refreshTime->StartWithDuration(static_cast<float>(group->LastSeconds()));
}

}  // namespace orvix

#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/data/save/base_user_data.h"
#include "framework/foundation/notify/observer.h"
#include "framework/player/store/in_store_package_group.h"
#include "framework/ui/countdown/ui_count_down_time.h"

namespace orvix {

// The count-down to a package group's next refill, shown only for a group that
// refills.
class UIIAPPackageGroupRefreshTime : public engine::Component, public IObserver {
 public:
  static void Reflect(engine::TypeInfo<UIIAPPackageGroupRefreshTime>& type);

  void Start() override;
  void OnDestroy() override;
  void OnNotify(IObservable& data, std::span<const std::string> scopes) override;

  IAPGroupId groupId = -1;
  engine::Handle<UICountDownTime> refreshTime;
  std::shared_ptr<InStorePackageGroup> group;

 private:
  // The part subscribed to, so that the same one is left.
  std::weak_ptr<BaseUserData> store_;
};

}  // namespace orvix

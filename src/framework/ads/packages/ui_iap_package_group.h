#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/ads/packages/ui_iap_package.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/data/save/base_user_data.h"
#include "framework/foundation/notify/observer.h"
#include "framework/player/store/in_store_package_group.h"
#include "framework/ui/countdown/ui_count_down_time.h"
#include "framework/ui/lists/ui_list_container.h"

namespace orvix {

class UIIAPPackageGroup;

// The active packages of one group, shown by package widgets under the group
// widget, each the package's own widget template when it has one, else a copy
// of the first widget. While enabled it follows the group.
class UIIAPPackageGroup : public engine::Component, public IObserver {
 public:
  // Every bind makes a fresh widget per package, in place of the one there.
  class UIPackageContainer : public UIListContainer<std::shared_ptr<InStorePackage>, UIIAPPackage> {
   public:
    UIPackageContainer() { replaceTemplate = true; }
    // Drops the package templates made for copying.
    void DestroyTemplates();

   protected:
    UIIAPPackage* GetTemplate(const std::shared_ptr<InStorePackage>& package, int index) override;

   private:
    UIIAPPackage* CustomTemplate(const std::string& templateName);

    engine::Handle<engine::SceneObject> holder_;
  };

  static void Reflect(engine::TypeInfo<UIIAPPackageGroup>& type);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnNotify(IObservable& data, std::span<const std::string> scopes) override;

  // After each rebuild; nothing here.
  virtual void OnPostUpdatePackages() {}

  IAPGroupId groupId = -1;
  engine::Handle<UICountDownTime> refreshTime;
  bool statusSort = false;
  UIPackageContainer container;
  std::shared_ptr<InStorePackageGroup> group;

 private:
  void SortByStatus();

  // The part subscribed to, so that the same one is left.
  std::weak_ptr<BaseUserData> store_;
};

}  // namespace orvix

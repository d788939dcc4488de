#include "framework/player/store/store_types.h"

#include "framework/player/store/in_store_package.h"
#include "framework/player/store/in_store_package_group.h"
#include "framework/player/store/user_store.h"

namespace orvix {

void RegisterStoreTypes() {
  engine::types::Register<DataObject<IAPPackage>>("DataObject<IAPPackage>");
  engine::types::Register<InStorePackage>("InStorePackage");
  engine::types::Register<GroupObject<IAPPackageGroup>>("GroupObject<IAPPackageGroup>");
  engine::types::Register<InStorePackageGroup>("InStorePackageGroup");
  engine::types::Register<UserStoreBase::GroupBase>("BaseUserDataGroup<InStorePackage>");
  engine::types::Register<UserStoreBase>("RemotableUserDataGroup<InStorePackage>");
  engine::types::Register<UserStore>("UserStore");
}

}  // namespace orvix

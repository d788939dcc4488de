/*
 * Names the stored fields of an in-store package and of the group that holds it. Both refresh and
 * promotion end times are Timestamp members, so they are held as local time and stored as UTC
 * text.
 */
#include "framework/online/cloud/user/remote_store.h"

namespace orvix::remotedata {

void RemoteInStorePackage::Reflect(engine::TypeInfo<RemoteInStorePackage>& type) {
  type.Field("Id", &RemoteInStorePackage::Id)
      .Field("Active", &RemoteInStorePackage::Active)
      .Field("Quantity", &RemoteInStorePackage::Quantity)
      .Field("PurchaseCount", &RemoteInStorePackage::PurchaseCount)
      .Field("PromotionEndTime", &RemoteInStorePackage::PromotionEndTime);
}

void RemoteStore::Reflect(engine::TypeInfo<RemoteStore>& type) {
  type.Field("Id", &RemoteStore::Id)
      .Field("LayerId", &RemoteStore::LayerId)
      .Field("NextRefreshTime", &RemoteStore::NextRefreshTime)
      .Field("Packages", &RemoteStore::Packages);
}

}  // namespace orvix::remotedata

/*
 * Names the stored fields of an inventory item and of a chest's keys. A member left out of these
 * lists has no field name in the document.
 */
#include "framework/online/cloud/user/remote_item.h"

namespace orvix::remotedata {

void RemoteItem::Reflect(engine::TypeInfo<RemoteItem>& type) {
  type.Field("Id", &RemoteItem::Id)
      .Field("DetailId", &RemoteItem::DetailId)
      .Field("Amount", &RemoteItem::Amount)
      .Field("Locked", &RemoteItem::Locked)
      .Field("Stats", &RemoteItem::Stats);
}

void RemoteChestKey::Reflect(engine::TypeInfo<RemoteChestKey>& type) {
  type.Field("ChestId", &RemoteChestKey::ChestId).Field("Amount", &RemoteChestKey::Amount);
}

}  // namespace orvix::remotedata

#pragma once

#include <memory>

#include "engine/core/reflection.h"
#include "framework/data/save/base_user_data_group.h"
#include "framework/data/save/null_reference_error.h"
#include "framework/data/save/remotable/remote_data_updater.h"

namespace orvix {

// A saved part of player objects and groups mirrored to the player's remote record of type T; bound, told and
// read as a RemotableUserData. Register RemotableUserDataGroup<...> (with its BaseUserDataGroup as base) before
// the parts that name it as base.
template <typename T, typename Data, typename DataDetail, typename Group, typename GroupDetail>
class RemotableUserDataGroup : public BaseUserDataGroup<Data, DataDetail, Group, GroupDetail> {
 public:
  using GroupBase = BaseUserDataGroup<Data, DataDetail, Group, GroupDetail>;

  static void Reflect(engine::TypeInfo<RemotableUserDataGroup>& type) { type.template Base<GroupBase>(); }

  virtual void OnRemoteDataSync(std::shared_ptr<T> remoteData) = 0;
  virtual void OnRemoteDataCreated(std::shared_ptr<T> remoteData) = 0;

  // Binds the part to the record, whether it is saved locally or not; each call registers one more updater.
  void CreateRemoteUpdater() {
    handler = RemoteDataUpdater<T>::Create();
    handler->SendTo(*this, lifetime_);
  }

  // Only for a bound part: throws NullReferenceError while unbound, std::invalid_argument while the record is
  // not loaded.
  std::shared_ptr<T> RemoteData() {
    if (!handler) throw NullReferenceError("the part is not bound to its remote data");
    return handler->RemoteData();
  }

  std::shared_ptr<RemoteDataUpdater<T>> handler;

 private:
  std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
};

}  // namespace orvix

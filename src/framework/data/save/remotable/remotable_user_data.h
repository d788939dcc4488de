#pragma once

#include <memory>

#include "engine/core/reflection.h"
#include "framework/data/save/base_user_data.h"
#include "framework/data/save/remotable/remote_data_updater.h"

namespace orvix {

// A saved part mirrored to the player's remote record of type T. It lives on its local file until it is bound;
// once the record has been loaded it hears exactly once whether the record was read or created new, and from
// then on reaches it through RemoteData. Register RemotableUserData<T> (with BaseUserData as its base) before
// the parts that name it as base.
template <typename T>
class RemotableUserData : public BaseUserData {
 public:
  static void Reflect(engine::TypeInfo<RemotableUserData>& type) { type.template Base<BaseUserData>(); }

  // The record existed and has been read: take the values from it.
  virtual void OnRemoteDataSync(std::shared_ptr<T> remoteData) = 0;
  // The record has just been created: write the current values into it.
  virtual void OnRemoteDataCreated(std::shared_ptr<T> remoteData) = 0;

  // Binds the part to the record. A part that is not saved locally is not mirrored either. Each call registers
  // one more updater, so the boot binds every part once.
  void CreateRemoteUpdater() {
    if (!saveLocally) return;
    handler = RemoteDataUpdater<T>::Create();
    handler->SendTo(*this, lifetime_);
  }

  // None while the part is unbound; throws std::invalid_argument while bound but the record is not loaded.
  std::shared_ptr<T> RemoteData() { return handler ? handler->RemoteData() : nullptr; }

  std::shared_ptr<RemoteDataUpdater<T>> handler;

 private:
  std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
};

}  // namespace orvix

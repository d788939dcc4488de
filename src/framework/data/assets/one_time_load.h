#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/task.h"

namespace orvix {

// An addressable load that ended without an asset.
class AssetLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The asset of one reference, loaded at most once however many callers ask while it loads: the first caller
// starts the load and the others wait for it. A load that fails, or ends with nothing, fails the first caller and
// every waiter alike and leaves nothing loaded, so that the next call tries again. A loaded scene-object template
// is registered in the object pool under the reference's key. A copy starts unloaded.
class OneTimeLoad {
 public:
  using StartLoad = std::function<engine::Task<std::shared_ptr<void>>()>;

  OneTimeLoad() = default;
  OneTimeLoad(const OneTimeLoad&) : OneTimeLoad() {}
  OneTimeLoad& operator=(const OneTimeLoad&);

  // Finishes at once when an asset is loaded; otherwise waits for the running load or starts one.
  engine::Task<void> Load(std::string key, std::type_index type, StartLoad start);

  const std::shared_ptr<void>& Asset() const { return state_->asset; }
  std::type_index AssetType() const { return state_->type; }
  bool IsLoading() const { return state_->loading; }
  // An asset given directly, in place of a load.
  void SetAsset(std::shared_ptr<void> asset, std::type_index type);

 private:
  struct State {
    std::shared_ptr<void> asset;
    std::type_index type = typeid(void);
    bool loading = false;
    std::vector<engine::TaskSource<bool>> waiting;
  };

  static engine::Task<void> Run(std::shared_ptr<State> state, engine::Task<std::shared_ptr<void>> load, std::string key,
                                std::type_index type);
  static engine::Task<void> AwaitTurn(engine::Task<bool> turn);

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace orvix

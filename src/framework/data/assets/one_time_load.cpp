/*
 * Shares one load among many callers. Load returns at once when an asset is held, queues a turn
 * while a load runs, and otherwise starts one and passes it to Run, which stores the result and
 * settles the queued turns. Run holds the state by shared pointer, so it can finish after its
 * OneTimeLoad is gone.
 */
#include "framework/data/assets/one_time_load.h"

#include "framework/data/assets/pooled_templates.h"
#include "framework/foundation/assets/scene_template.h"

namespace orvix {

// A load still running finishes into the old state and settles its waiters there.
OneTimeLoad& OneTimeLoad::operator=(const OneTimeLoad& other) {
  if (this != &other) state_ = std::make_shared<State>();
  return *this;
}

void OneTimeLoad::SetAsset(std::shared_ptr<void> asset, std::type_index type) {
  state_->asset = std::move(asset);
  state_->type = state_->asset ? type : std::type_index(typeid(void));
}

engine::Task<void> OneTimeLoad::Load(std::string key, std::type_index type, StartLoad start) {
  if (state_->asset) return engine::Task<void>::FromResult();
  if (state_->loading) {
    engine::TaskSource<bool> turn;
    state_->waiting.push_back(turn);
    return AwaitTurn(turn.GetTask());
  }
  state_->loading = true;
  engine::Task<std::shared_ptr<void>> load;
  try {
    load = start();
  } catch (...) {
    // A throw from start becomes a failed task, so Run still clears the loading flag; left set, it
    // would keep later callers waiting forever.
    load = engine::Task<std::shared_ptr<void>>::FromError(std::current_exception());
  }
  return Run(state_, std::move(load), std::move(key), type);
}

engine::Task<void> OneTimeLoad::AwaitTurn(engine::Task<bool> turn) { co_await turn; }

engine::Task<void> OneTimeLoad::Run(std::shared_ptr<State> state, engine::Task<std::shared_ptr<void>> load,
                                    std::string key, std::type_index type) {
  std::shared_ptr<void> asset;
  std::exception_ptr error;
  try {
    asset = co_await load;
    if (!asset) throw AssetLoadError("Cannot load asset \"" + key + "\"");
  } catch (...) {
    error = std::current_exception();
  }
  // Cleared before any turn is settled, so a waiter that calls Load again after a failure starts a
  // new load.
  state->loading = false;
  std::vector<engine::TaskSource<bool>> waiting;
  waiting.swap(state->waiting);
  if (error) {
    for (auto& turn : waiting) turn.SetError(error);
    std::rethrow_exception(error);
  }
  state->asset = asset;
  state->type = type;
  for (auto& turn : waiting) turn.SetResult(true);
  if (type == typeid(SceneTemplate)) RegisterPooledTemplate(key, std::static_pointer_cast<SceneTemplate>(asset));
}

}  // namespace orvix

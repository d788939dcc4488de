#pragma once

#include <memory>
#include <stdexcept>
#include <typeindex>

#include "engine/assets/asset_cache.h"
#include "engine/core/task.h"
#include "framework/foundation/assets/asset_reference.h"
#include "framework/foundation/assets/scene_template.h"

namespace orvix::AssetReferenceExt {

// Thrown when a reference's finished load holds another kind of asset than the one asked for.
class InvalidCastError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {

void StartLoad(AssetReference& reference, std::type_index type);

template <typename T>
engine::Task<std::shared_ptr<T>> AwaitAs(engine::Task<std::shared_ptr<void>> load) {
  std::shared_ptr<void> asset = co_await load;
  co_return std::static_pointer_cast<T>(std::move(asset));
}

}  // namespace detail

// The asset the reference has loaded already, at once; otherwise a new load as a T, kept in the reference. A
// finished load of another kind fails the task with InvalidCastError; a load's error ends the task with it.
template <typename T>
engine::Task<std::shared_ptr<T>> GetOrLoadAsync(AssetReference& assetReference) {
  if (std::shared_ptr<void> loaded = assetReference.Result()) {
    if (assetReference.loadedType != typeid(T)) {
      return engine::Task<std::shared_ptr<T>>::FromError(
          std::make_exception_ptr(InvalidCastError("asset \"" + assetReference.key + "\" is of another kind")));
    }
    return engine::Task<std::shared_ptr<T>>::FromResult(std::static_pointer_cast<T>(std::move(loaded)));
  }
  detail::StartLoad(assetReference, typeid(T));
  return detail::AwaitAs<T>(assetReference.operation);
}

// The same for a scene-object template, except that an earlier asset of another kind gives none.
engine::Task<std::shared_ptr<SceneTemplate>> GetOrLoadAsync(AssetReference& assetReference);

}  // namespace orvix::AssetReferenceExt

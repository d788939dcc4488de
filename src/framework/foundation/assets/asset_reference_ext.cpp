/*
 * Starts a reference's loads and hands out scene templates, reusing the reference's finished load
 * when it has one.
 */
#include "framework/foundation/assets/asset_reference_ext.h"

#include "engine/assets/asset_loaders.h"

namespace orvix::AssetReferenceExt {

void detail::StartLoad(AssetReference& reference, std::type_index type) {
  // The erased pointer carries no type, so loadedType has to be set with each load for later casts
  // to be checked against it.
  reference.loadedType = type;
  reference.operation = engine::assets::LoadErasedAsync(type, reference.key);
}

engine::Task<std::shared_ptr<SceneTemplate>> GetOrLoadAsync(AssetReference& assetReference) {
  if (std::shared_ptr<void> loaded = assetReference.Result()) {
    if (assetReference.loadedType != typeid(SceneTemplate)) {
      return engine::Task<std::shared_ptr<SceneTemplate>>::FromResult(nullptr);
    }
    return engine::Task<std::shared_ptr<SceneTemplate>>::FromResult(
        std::static_pointer_cast<SceneTemplate>(std::move(loaded)));
  }
  // The loader is registered on first need, and before StartLoad asks for a load by type.
  if (!engine::assets::FindLoader(typeid(SceneTemplate))) RegisterSceneTemplateLoader();
  detail::StartLoad(assetReference, typeid(SceneTemplate));
  return detail::AwaitAs<SceneTemplate>(assetReference.operation);
}

}  // namespace orvix::AssetReferenceExt

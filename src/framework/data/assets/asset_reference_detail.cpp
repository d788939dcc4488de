/*
 * Turns an asset kind into the class it loads as, and loads one reference as that class.
 * LoadAssetAsync first asks AssetClassOf, which also puts a missing loader in place, then hands
 * OneTimeLoad a start function that runs only when no asset is held and no load is running.
 */
#include "framework/data/assets/asset_reference_detail.h"

#include <span>

#include "engine/assets/asset_loaders.h"
#include "engine/assets/bitmap.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/wav_file.h"
#include "framework/foundation/assets/scene_template.h"

namespace orvix {
namespace {

void RegisterSoundLoader() {
  engine::assets::RegisterLoader<engine::AudioClip>("sound", [](const engine::assets::AssetFile& file) {
    auto bytes = std::as_bytes(std::span(file.bytes.data(), file.bytes.size()));
    return std::make_shared<engine::AudioClip>(engine::ParseWav(bytes, file.path));
  });
}

}  // namespace

std::type_index AssetClassOf(AssetType type) {
  switch (type) {
    case AssetType::Template:
      if (!engine::assets::FindLoader(typeid(SceneTemplate))) RegisterSceneTemplateLoader();
      return typeid(SceneTemplate);
    case AssetType::Sound:
      if (!engine::assets::FindLoader(typeid(engine::AudioClip))) RegisterSoundLoader();
      return typeid(engine::AudioClip);
    case AssetType::Sprite: break;
  }
  // Sprite breaks out of the switch to here, and a value outside the listed kinds would load as a
  // bitmap too.
  if (!engine::assets::FindLoader(typeid(engine::Bitmap))) engine::assets::RegisterStandardLoaders();
  return typeid(engine::Bitmap);
}

void AssetReferenceDetail::Reflect(engine::TypeInfo<AssetReferenceDetail>& type) {
  type.Field("id", &AssetReferenceDetail::id)
      .Field("name", &AssetReferenceDetail::name)
      .Field("type", &AssetReferenceDetail::type)
      .Field("assetReference", &AssetReferenceDetail::assetReference);
}

engine::Task<void> AssetReferenceDetail::LoadAssetAsync() {
  std::type_index asClass = AssetClassOf(type);
  // Load calls the start function before it returns, so the captured this is not used later, while
  // the load is pending.
  return load_.Load(assetReference.key, asClass, [this, asClass] {
    AssetReferenceExt::detail::StartLoad(assetReference, asClass);
    return assetReference.operation;
  });
}

}  // namespace orvix

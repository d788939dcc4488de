#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/process_reset.h"
#include "engine/core/reflection.h"

namespace orvix {

// The base of every designer asset: a record of content fields read from a file, with a hook run after each load.
class DesignerAsset {
 public:
  virtual ~DesignerAsset() = default;
  // Runs right after the asset has been loaded, before anyone else sees it.
  virtual void Init() {}
};

// Reads "GameAssets/<typeName>.json" into the fresh record `asset` of the registered class `type`. False when
// there is no such file, or the file names another class in its "type" member; a broken file is logged as a
// content error (once per class until it loads) and also gives false.
bool ReadAssetFile(const engine::TypeDesc& type, void* asset);

// The base of a designer asset that exists once: loaded by its class name on first use, initialised, and kept for
// the life of the process. A missing asset gives null and is tried again on the next use. T is the subclass
// itself and is registered with the engine's reflection under its short class name.
template <typename T>
class SingletonAsset : public DesignerAsset {
 public:
  static T* Ins();
  // Loads the asset again, replacing the instance, and initialises it when the load found one.
  static void Reload();

 private:
  static std::shared_ptr<T>& Instance();
};

template <typename T>
std::shared_ptr<T>& SingletonAsset<T>::Instance() {
  static engine::ProcessState<std::shared_ptr<T>> instance;
  return instance.Get();
}

template <typename T>
T* SingletonAsset<T>::Ins() {
  if (!Instance()) Reload();
  return Instance().get();
}

template <typename T>
void SingletonAsset<T>::Reload() {
  const engine::TypeDesc* type = engine::types::Of<T>();
  if (!type) throw std::logic_error("designer asset class not registered");
  auto asset = std::make_shared<T>();
  if (!ReadAssetFile(*type, asset.get())) {
    Instance().reset();
    return;
  }
  // The instance is in place before Init, so that an Init reading Ins gets the asset being initialised.
  Instance() = asset;
  asset->Init();
}

}  // namespace orvix

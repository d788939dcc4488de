#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "framework/data/assets/one_time_load.h"
#include "framework/data/schema/property_definitions.h"
#include "framework/foundation/assets/asset_reference.h"
#include "framework/foundation/assets/asset_reference_ext.h"

namespace orvix {

// One object's value of an asset-reference property: the asset's key, and the asset once loaded. Pictures load as
// bitmaps, templates as scene templates (also registered in the object pool) and sounds as audio clips.
class AssetReferenceDetail {
 public:
  static void Reflect(engine::TypeInfo<AssetReferenceDetail>& type);

  AssetReferenceDetail() = default;
  explicit AssetReferenceDetail(const AssetReferenceDefinition& definition)
      : id(definition.id), name(definition.name), type(definition.type) {}

  // The loaded asset, or null.
  const std::shared_ptr<void>& Origin() const { return load_.Asset(); }
  // Ends when the asset is loaded: at once when it is, with the running load when one runs. A load that ends with
  // nothing fails with AssetLoadError for every caller waiting on it.
  engine::Task<void> LoadAssetAsync();
  // The loaded asset when it is a T; null otherwise.
  template <typename T>
  std::shared_ptr<T> AssetAs() const {
    if (load_.AssetType() != typeid(T)) return nullptr;
    return std::static_pointer_cast<T>(load_.Asset());
  }
  // Loads through the reference itself, leaving this detail's loaded asset as it is.
  template <typename T>
  engine::Task<std::shared_ptr<T>> GetOrLoadAsync() {
    return AssetReferenceExt::GetOrLoadAsync<T>(assetReference);
  }

  int id = 0;
  std::string name;
  AssetType type = AssetType::Sprite;
  AssetReference assetReference;

 private:
  OneTimeLoad load_;
};

// The asset class a reference of that kind loads as; registers the loader of that class when it has none.
std::type_index AssetClassOf(AssetType type);

}  // namespace orvix

// Read as exactly this class: its "type" member is the asset kind, not a subclass name.
template <>
struct engine::FieldCodec<std::shared_ptr<orvix::AssetReferenceDetail>>
    : orvix::PlainSharedRecordCodec<orvix::AssetReferenceDetail> {};

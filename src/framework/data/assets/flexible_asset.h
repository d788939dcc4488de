#pragma once

#include <memory>
#include <typeindex>

#include "engine/core/field_codec.h"
#include "framework/data/assets/one_time_load.h"
#include "framework/foundation/assets/asset_reference.h"
#include "framework/foundation/assets/asset_reference_ext.h"

namespace orvix {

// A slot for an asset of class T that holds it either directly or as an addressable reference loaded on demand,
// at most once however many callers ask while it loads.
template <typename T>
class FlexibleAsset {
 public:
  // With the direct asset chosen and none loaded yet, the direct asset becomes the current one.
  void UpdateOrigin() {
    if (!load_.Asset() && !useReference) load_.SetAsset(directAsset, typeid(T));
  }
  // The current asset; with the reference chosen, null until LoadAssetAsync has finished.
  std::shared_ptr<T> Get() {
    UpdateOrigin();
    return std::static_pointer_cast<T>(load_.Asset());
  }
  operator std::shared_ptr<T>() { return Get(); }  // NOLINT: the slot stands for its asset
  // Loads through the reference whenever no current asset is there, whichever form the slot uses. A load that
  // ends with nothing fails with AssetLoadError for every caller waiting on it.
  engine::Task<void> LoadAssetAsync() {
    return load_.Load(assetReference.key, typeid(T), [this] {
      AssetReferenceExt::detail::StartLoad(assetReference, typeid(T));
      return assetReference.operation;
    });
  }

  bool useReference = false;
  std::shared_ptr<T> directAsset;
  AssetReference assetReference;

 private:
  OneTimeLoad load_;
};

}  // namespace orvix

// Saved as {"useReference", "directAsset", "assetReference"}; the direct asset is written as the record it is.
template <typename T>
struct engine::FieldCodec<orvix::FlexibleAsset<T>> {
  static void Read(const Value& value, orvix::FlexibleAsset<T>& out, LoadContext& context) {
    if (!value.IsObject()) context.Fail("expected {\"useReference\", \"directAsset\", \"assetReference\"}");
    for (const auto& [key, member] : value.AsObject()) {
      LoadScope scope(context, key);
      if (key == "useReference") {
        FieldCodec<bool>::Read(member, out.useReference, context);
      } else if (key == "directAsset") {
        FieldCodec<std::shared_ptr<T>>::Read(member, out.directAsset, context);
      } else if (key == "assetReference") {
        FieldCodec<orvix::AssetReference>::Read(member, out.assetReference, context);
      } else if (context.Strict()) {
        context.Fail("a flexible asset has no field \"" + key + "\"");
      }
    }
  }
  static Value Write(const orvix::FlexibleAsset<T>& in, SaveContext& context) {
    Value value = Value::MakeObject();
    value["useReference"] = in.useReference;
    value["directAsset"] = FieldCodec<std::shared_ptr<T>>::Write(in.directAsset, context);
    value["assetReference"] = FieldCodec<orvix::AssetReference>::Write(in.assetReference, context);
    return value;
  }
};

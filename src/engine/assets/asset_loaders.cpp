/*
 * Keeps a process-wide table from a C++ type to the type-erased function that makes it, and enters
 * the text, JSON and picture loaders. The header's RegisterLoader wraps a typed loader and passes
 * it on to the table here. FindLoader returns a copy, so replacing an entry does not disturb a
 * loader already handed out.
 */
#include "engine/assets/asset_loaders.h"

#include <span>
#include <unordered_map>

#include "engine/assets/bitmap.h"
#include "engine/core/value.h"

namespace engine::assets {
namespace {

std::unordered_map<std::type_index, ErasedLoader>& Loaders() {
  // Built on first use, so a registration during static initialisation finds it ready.
  static std::unordered_map<std::type_index, ErasedLoader> loaders;
  return loaders;
}

std::shared_ptr<std::string> LoadText(const AssetFile& file) { return std::make_shared<std::string>(file.bytes); }

std::shared_ptr<Value> LoadJson(const AssetFile& file) { return std::make_shared<Value>(ParseJson(file.bytes)); }

std::shared_ptr<Bitmap> LoadImage(const AssetFile& file) {
  auto bytes = std::as_bytes(std::span(file.bytes));
  return std::make_shared<Bitmap>(DecodeImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
}

}  // namespace

void RegisterErasedLoader(std::type_index type, ErasedLoader loader) { Loaders()[type] = std::move(loader); }

std::optional<ErasedLoader> FindLoader(std::type_index type) {
  auto found = Loaders().find(type);
  if (found == Loaders().end()) return std::nullopt;
  return found->second;
}

void RegisterStandardLoaders() {
  RegisterLoader<std::string>("text", LoadText);
  RegisterLoader<Value>("JSON", LoadJson);
  RegisterLoader<Bitmap>("image", LoadImage);
}

}  // namespace engine::assets

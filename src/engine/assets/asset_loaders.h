#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

namespace engine::assets {

// A content file handed to a loader: its relative path, for messages, and its bytes.
struct AssetFile {
  std::string path;
  std::string bytes;
};

// Makes an asset from a file's bytes and throws on broken content. A loader runs on a worker thread for
// asynchronous loads, so it may touch nothing but the file it is given.
template <typename T>
using Loader = std::function<std::shared_ptr<T>(const AssetFile& file)>;

struct ErasedLoader {
  std::string typeName;
  std::function<std::shared_ptr<void>(const AssetFile& file)> load;
};

void RegisterErasedLoader(std::type_index type, ErasedLoader loader);
std::optional<ErasedLoader> FindLoader(std::type_index type);

// Tells the cache how to make assets of type T; `typeName` names them in messages. Registering a type again
// replaces its loader. Main thread only.
template <typename T>
void RegisterLoader(std::string typeName, Loader<T> loader) {
  RegisterErasedLoader(typeid(T), {std::move(typeName), [loader = std::move(loader)](const AssetFile& file) {
                                     return std::static_pointer_cast<void>(loader(file));
                                   }});
}

// Text (std::string), JSON (Value) and pictures (Bitmap, from PNG or JPG).
void RegisterStandardLoaders();

}  // namespace engine::assets

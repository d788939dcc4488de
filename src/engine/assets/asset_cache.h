#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/asset_loaders.h"
#include "engine/core/task.h"

namespace engine::assets {

// Assets by relative content path, made by the loader registered for their type and kept until unloaded, so that
// every caller of one path and type shares one asset. A missing file, a type without a loader and broken content
// are logged as errors and give null, which is not kept: the next call tries again. Main thread only.

std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
Task<std::shared_ptr<void>> LoadErasedAsync(std::type_index type, std::string path);
bool IsLoadedErased(std::type_index type, std::string_view path);

template <typename T>
std::shared_ptr<T> Load(std::string_view path) {
  return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
}

// Reads and decodes the file on a worker thread; the task finishes on the main thread, in a later frame. A kept
// asset gives a finished task; loads of one path and type that overlap share one reading of the file.
template <typename T>
Task<std::shared_ptr<T>> LoadAsync(std::string path) {
  std::shared_ptr<void> asset = co_await LoadErasedAsync(typeid(T), std::move(path));
  co_return std::static_pointer_cast<T>(std::move(asset));
}

template <typename T>
bool IsLoaded(std::string_view path) {
  return IsLoadedErased(typeid(T), path);
}

// Lets go of the assets of a path, of every type; holders keep theirs. A load of the path still running finishes
// for its callers without being kept.
void Unload(std::string_view path);
// Lets go of every asset; loads still running finish for their callers without being kept.
void UnloadAll();

}  // namespace engine::assets

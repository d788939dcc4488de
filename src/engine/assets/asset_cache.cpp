/*
 * Turns a type and a content path into one shared asset, read at once or on a worker. A request
 * looks among the kept assets first and, when asynchronous, among the loads in flight; after that
 * it finds a loader and a file and decodes the bytes. A worker writes only to its own PendingLoad,
 * and the main thread, waiting for that load's flag, takes the outcome into the cache, so the maps
 * need no lock. Unloading drops entries, and a load whose entry is gone still delivers without
 * being kept.
 */
#include "engine/assets/asset_cache.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/assets/asset_worker.h"
#include "engine/assets/content_files.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"

namespace engine::assets {
namespace {

using Key = std::pair<std::type_index, std::string>;

// What a worker hands back: the asset, or why there is none.
struct Outcome {
  std::shared_ptr<void> asset;
  std::string error;
};

// The outcome belongs to the worker until finished is set, and is read by the main thread only
// after that.
struct PendingLoad {
  std::atomic<bool> finished = false;
  Outcome outcome;
};

// The pending pointer tells this load from a later one under the same key.
struct InFlight {
  std::shared_ptr<PendingLoad> pending;
  Task<std::shared_ptr<void>> task;
};

struct Cache {
  std::map<Key, std::shared_ptr<void>> loaded;
  std::map<Key, InFlight> inFlight;
};

Cache& State() {
  static Cache cache;
  return cache;
}

// Made by the first asynchronous load that has to read a file.
AssetWorker& Worker() {
  static AssetWorker worker;
  return worker;
}

// Different spellings of a path must share one key: "a/./b/../c.png" becomes "a/c.png". This works
// on the text alone and does not touch the disk.
Key MakeKey(std::type_index type, std::string_view path) {
  return {type, std::filesystem::path(path).lexically_normal().generic_string()};
}

std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

// Runs on either thread and throws nothing.
Outcome ReadAndDecode(const std::filesystem::path& file, const std::string& path, const ErasedLoader& loader) {
  std::optional<std::string> bytes = ReadBytes(file);
  if (!bytes) return {nullptr, "cannot read " + file.string()};
  try {
    std::shared_ptr<void> asset = loader.load({path, std::move(*bytes)});
    // Turned into an error so that an outcome without an asset has a reason to log.
    if (!asset) return {nullptr, "the loader made nothing"};
    return {std::move(asset), {}};
  } catch (const std::exception& error) {
    return {nullptr, error.what()};
  }
}

// The loader and the file of a load, or null after logging why there are none.
struct Source {
  ErasedLoader loader;
  std::filesystem::path file;
};

std::string ReadableName(std::type_index type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 ? demangled : type.name();
  // The demangler allocates its result with malloc, so it takes free; on failure the pointer is
  // null, which free accepts.
  std::free(demangled);
  return name;
}

std::optional<Source> FindSource(const Key& key) {
  std::optional<ErasedLoader> loader = FindLoader(key.first);
  if (!loader) {
    LogError("Cannot load {}: no loader for assets of type {}", key.second, ReadableName(key.first));
    return std::nullopt;
  }
  std::optional<std::filesystem::path> file = content::Find(key.second);
  if (!file) {
    LogError("Cannot load the {} {}: no such content file", loader->typeName, key.second);
    return std::nullopt;
  }
  return Source{std::move(*loader), std::move(*file)};
}

std::shared_ptr<void> Keep(const Key& key, const Outcome& outcome, const std::string& typeName) {
  if (!outcome.asset) {
    LogError("Cannot load the {} {}: {}", typeName, key.second, outcome.error);
    return nullptr;
  }
  // One asset a path: an asset kept meanwhile, by a synchronous load, wins.
  return State().loaded.try_emplace(key, outcome.asset).first->second;
}

std::shared_ptr<void> Deliver(const Key& key, const std::shared_ptr<PendingLoad>& pending,
                              const std::string& typeName) {
  Cache& cache = State();
  auto flight = cache.inFlight.find(key);
  // After an Unload and a new request, the key may belong to a newer load. Comparing the pointers
  // keeps an older load from removing that entry.
  bool stillWanted = flight != cache.inFlight.end() && flight->second.pending == pending;
  if (stillWanted) cache.inFlight.erase(flight);
  // Goes to the callers without entering the cache. A failed load passes on to Keep, which logs it
  // and gives null.
  if (!stillWanted && pending->outcome.asset) return pending->outcome.asset;
  return Keep(key, pending->outcome, typeName);
}

// Takes its parameters by value, because the coroutine goes on after the caller has returned and
// references could dangle.
Task<std::shared_ptr<void>> AwaitWorker(Key key, std::shared_ptr<PendingLoad> pending, std::string typeName) {
  co_await Until([pending] { return pending->finished.load(std::memory_order_acquire); });
  co_return Deliver(key, pending, typeName);
}

}  // namespace

// Does not wait for a load in flight but reads the file itself; when that other load finishes,
// Keep hands it the asset stored here.
std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path) {
  Key key = MakeKey(type, path);
  Cache& cache = State();
  if (auto found = cache.loaded.find(key); found != cache.loaded.end()) return found->second;
  std::optional<Source> source = FindSource(key);
  if (!source) return nullptr;
  return Keep(key, ReadAndDecode(source->file, key.second, source->loader), source->loader.typeName);
}

Task<std::shared_ptr<void>> LoadErasedAsync(std::type_index type, std::string path) {
  if (!IsMainThread()) throw std::logic_error("assets are loaded from the main thread only");
  Key key = MakeKey(type, path);
  Cache& cache = State();
  if (auto found = cache.loaded.find(key); found != cache.loaded.end()) {
    return Task<std::shared_ptr<void>>::FromResult(found->second);
  }
  if (auto flight = cache.inFlight.find(key); flight != cache.inFlight.end()) return flight->second.task;
  std::optional<Source> source = FindSource(key);
  if (!source) return Task<std::shared_ptr<void>>::FromResult(nullptr);

  auto pending = std::make_shared<PendingLoad>();
  // Captures copies, and the shared pointer keeps the PendingLoad alive even if Unload drops its
  // entry meanwhile.
  Worker().Add([pending, file = source->file, path = key.second, loader = source->loader] {
    pending->outcome = ReadAndDecode(file, path, loader);
    // Must come after the outcome is written: the release pairs with the acquire in AwaitWorker
    // and makes the outcome visible there.
    pending->finished.store(true, std::memory_order_release);
  });
  Task<std::shared_ptr<void>> task = AwaitWorker(key, pending, source->loader.typeName);
  cache.inFlight.emplace(key, InFlight{pending, task});
  return task;
}

// A load still in flight does not count as loaded.
bool IsLoadedErased(std::type_index type, std::string_view path) {
  return State().loaded.contains(MakeKey(type, path));
}

// The type comes first in the key, so finding a path under every type takes a scan of both maps.
void Unload(std::string_view path) {
  std::string normal = std::filesystem::path(path).lexically_normal().generic_string();
  Cache& cache = State();
  std::erase_if(cache.loaded, [&normal](const auto& entry) { return entry.first.second == normal; });
  std::erase_if(cache.inFlight, [&normal](const auto& entry) { return entry.first.second == normal; });
}

void UnloadAll() {
  State().loaded.clear();
  State().inFlight.clear();
}

}  // namespace engine::assets

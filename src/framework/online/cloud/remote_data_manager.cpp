/*
 * Keeps a registry of loaded records, factories and updaters by record type, and sees that a type
 * is loaded once however many callers ask. A load returns the record already held, or joins the
 * load under way, or else asks the type's factory to read the document and, if there is none, to
 * create it. The new record is stored before the updaters are told. The factory must be set before
 * the first load of its type.
 */
#include "framework/online/cloud/remote_data_manager.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/process_reset.h"

namespace orvix::remotedata {
namespace {

// Entries stay in the order they were added, which is the order Update and DeleteAll go through
// them.
template <typename V>
using ByType = std::vector<std::pair<std::type_index, V>>;

struct Registry {
  ByType<std::shared_ptr<BaseRemoteData>> remoteDatas;
  ByType<std::shared_ptr<BaseRemoteDataFactory>> factories;
  std::map<std::type_index, RemoteDataManager::Updaters> dataUpdaters;
  // Loads under way: a second caller waits for the first instead of reading, or creating, again.
  std::map<std::type_index, engine::Task<std::shared_ptr<BaseRemoteData>>> loading;
};

Registry& State() {
  static engine::ProcessState<Registry> registry;
  return registry.Get();
}

template <typename V>
V* FindIn(ByType<V>& entries, std::type_index type) {
  // The result points into the vector and lasts only until entries are added or removed, so
  // callers copy the shared pointer before they wait.
  auto found = std::ranges::find(entries, type, &std::pair<std::type_index, V>::first);
  return found != entries.end() ? &found->second : nullptr;
}

}  // namespace

void RemoteDataManager::SetFactory(std::type_index type, std::shared_ptr<BaseRemoteDataFactory> factory) {
  Registry& state = State();
  if (!FindIn(state.factories, type)) state.factories.emplace_back(type, std::move(factory));
}

void RemoteDataManager::RegisterUpdater(std::type_index type, std::shared_ptr<BaseRemoteDataUpdater> updater) {
  Updaters& updaters = GetUpdaters(type);
  if (std::ranges::find(updaters, updater) == updaters.end()) updaters.push_back(std::move(updater));
}

RemoteDataManager::Updaters& RemoteDataManager::GetUpdaters(std::type_index type) { return State().dataUpdaters[type]; }

std::shared_ptr<BaseRemoteData> RemoteDataManager::Get(std::type_index type, const std::string& name) {
  std::shared_ptr<BaseRemoteData>* record = FindIn(State().remoteDatas, type);
  if (!record) throw std::invalid_argument("RemoteData with type " + name + " does not exist!");
  return *record;
}

// Records are held by type alone: key and userId count only for the call that starts the load.
engine::Task<std::shared_ptr<BaseRemoteData>> RemoteDataManager::Load(std::type_index type, RemoteDataType remoteType,
                                                                      std::string key, std::string userId) {
  Registry& state = State();
  if (std::shared_ptr<BaseRemoteData>* loaded = FindIn(state.remoteDatas, type)) co_return *loaded;
  auto pending = state.loading.find(type);
  // A finished task still listed here is one whose factory call threw before the erase in
  // ReadOrCreate; it is passed over, so this call tries again.
  if (pending != state.loading.end() && !pending->second.IsDone()) co_return co_await pending->second;
  engine::Task<std::shared_ptr<BaseRemoteData>> load = ReadOrCreate(type, remoteType, key, userId);
  // A load that is already done would never erase an entry stored now.
  if (!load.IsDone()) state.loading[type] = load;
  co_return co_await load;
}

engine::Task<std::shared_ptr<BaseRemoteData>> RemoteDataManager::ReadOrCreate(std::type_index type,
                                                                              RemoteDataType remoteType,
                                                                              std::string key, std::string userId) {
  std::shared_ptr<BaseRemoteDataFactory>* factory = FindIn(State().factories, type);
  if (!factory) throw std::invalid_argument("Can not find Factory with " + remoteType.name);
  // Held by value, since the registry's vector may grow while the read is awaited.
  std::shared_ptr<BaseRemoteDataFactory> source = *factory;
  std::shared_ptr<BaseRemoteData> record = co_await source->Get(remoteType, key, userId);
  bool created = false;
  if (!record) {
    record = co_await source->Create(remoteType, key, userId);
    created = true;
  }
  State().loading.erase(type);
  if (!record) throw std::runtime_error("Can not create instance of " + remoteType.name);
  State().remoteDatas.emplace_back(type, record);
  // A copy, so that an updater may register another during the loop; the newcomer is not called
  // for this load.
  Updaters updaters = GetUpdaters(type);
  for (const auto& updater : updaters) {
    if (created) {
      updater->OnCreated();
    } else {
      updater->OnSync();
    }
  }
  // A record from Firestore has both empty until here, also while the updaters run.
  record->key = key;
  record->id = userId;
  co_return record;
}

void RemoteDataManager::Update() {
  // Copied so that an upload which changes the registry does not upset the loop.
  ByType<std::shared_ptr<BaseRemoteData>> records = State().remoteDatas;
  for (const auto& [type, record] : records) record->UploadData();
}

void RemoteDataManager::CleanUp() {
  Registry& state = State();
  state.remoteDatas.clear();
  state.dataUpdaters.clear();
}

engine::Task<> RemoteDataManager::DeleteAll() {
  ByType<std::shared_ptr<BaseRemoteDataFactory>> factories = State().factories;
  for (const auto& [type, factory] : factories) {
    // Looked up anew on each round, as records may come or go during the wait. A type with no
    // loaded record is skipped, and a failed deletion ends the loop with the later ones not tried.
    std::shared_ptr<BaseRemoteData>* record = FindIn(State().remoteDatas, type);
    if (record) co_await factory->Delete(*record);
  }
}

}  // namespace orvix::remotedata

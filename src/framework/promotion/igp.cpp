/*
 * Fetches the list of promoted games once the backend is up, and hands out their pictures. Init
 * leads to GetGameSelectionAsync, which stores the list, starts the precache and raises the event.
 * The precache goes through the resource manager and leaves the memory maps alone; those fill as
 * pictures are asked for. All state sits in one resettable process state, so code that resumes
 * after an await asks State() again instead of keeping a reference.
 */
#include "framework/promotion/igp.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/device/link_opener.h"
#include "engine/net/url_encoding.h"
#include "framework/online/backend/firebase_manager.h"
#include "framework/promotion/igp_resource_manager.h"
#include "framework/promotion/web_address.h"

namespace orvix {
namespace {

struct IGPState {
  bool fetching = false;
  std::optional<IGP::GameList> gameSelectionInfos;
  std::shared_ptr<engine::Event<>> onFetchDone = std::make_shared<engine::Event<>>();
  std::map<std::string, IGP::Texture, std::less<>> imageCacheds;
  std::map<std::string, IGP::Texture, std::less<>> iconCacheds;
};

IGPState& State() {
  static engine::ProcessState<IGPState> state;
  return state.Get();
}

// Only the address counts: it names the owner of the backend listener, so that the listener can be
// removed without a handle.
constexpr char kBackendListenerKey = 0;

}  // namespace

void IGP::Init() {
  State().fetching = true;
  if (FirebaseManager::Initialized()) {
    GetGameSelectionAsync();
    return;
  }
  const engine::ListenerOwner owner = engine::ListenerOwner::Key(&kBackendListenerKey);
  // A second Init before the backend is ready replaces the waiting listener, so one fetch starts
  // and not two.
  FirebaseManager::onInitialized().RemoveOwner(&kBackendListenerKey);
  FirebaseManager::onInitialized().Add(
      [] {
        // The listener removes itself first, so a later raise of the event starts no further
        // fetch.
        FirebaseManager::onInitialized().RemoveOwner(&kBackendListenerKey);
        GetGameSelectionAsync();
      },
      owner);
}

bool IGP::HaveGameSelection() { return State().gameSelectionInfos && State().gameSelectionInfos->size() > 1; }
bool IGP::Fetching() { return State().fetching; }
const std::optional<IGP::GameList>& IGP::GameSelectionInfos() { return State().gameSelectionInfos; }
engine::Event<>& IGP::OnFetchDone() { return *State().onFetchDone; }

// A failed fetch leaves an earlier list in place and still runs the steps after the catch, so a
// listener of OnFetchDone must look whether a list is there.
engine::Task<> IGP::GetGameSelectionAsync() {
  try {
    IGPGameInfos reply = co_await Get<IGPGameInfos>("game-selections");
    State().gameSelectionInfos = std::move(reply.data);
  } catch (const std::exception& error) {
    // An unreachable server is only a warning: the game goes on without the promotion.
    const auto* rest = dynamic_cast<const RestError*>(&error);
    if (rest && rest->result == engine::HttpResult::ConnectionError) {
      engine::LogWarning("The promoted games did not load: {}", error.what());
    } else {
      engine::LogError("The promoted games did not load: {}", error.what());
    }
  }
  // Not awaited: the fetch counts as ended while the pictures may still be loading.
  PrecacheResources();
  // Lowered before the raise, so that a listener asking Fetching gets false.
  State().fetching = false;
  // The event may be replaced while it is raised (a reset between tests): keep it alive for the raise.
  std::shared_ptr<engine::Event<>> onFetchDone = State().onFetchDone;
  onFetchDone->Raise();
}

engine::Task<> IGP::PrecacheResources() {
  if (!State().gameSelectionInfos) co_return;
  // A copy, because the loop suspends at each load and the stored list may be replaced meanwhile.
  const GameList games = *State().gameSelectionInfos;
  for (const std::shared_ptr<IGPGameInfo>& game : games) {
    if (!game || IGPResourceManager::IsAvailableCached(*game, "img")) continue;
    // Both loads begin before the first await and so overlap, while the games themselves follow
    // one after another.
    engine::Task<Texture> image = IGPResourceManager::LoadTextureAsync(*game, "img");
    engine::Task<Texture> icon = IGPResourceManager::LoadTextureAsync(*game, "ic");
    co_await image;
    co_await icon;
  }
}

engine::Task<IGP::Texture> IGP::GetGameImageAsync(std::shared_ptr<IGPGameInfo> gameInfo) {
  return GetCachedPictureAsync(std::move(gameInfo), "img");
}

engine::Task<IGP::Texture> IGP::GetGameIconAsync(std::shared_ptr<IGPGameInfo> gameInfo) {
  return GetCachedPictureAsync(std::move(gameInfo), "ic");
}

// Both parameters are taken by value because they are used again after the await, when the
// caller's own may be gone.
engine::Task<IGP::Texture> IGP::GetCachedPictureAsync(std::shared_ptr<IGPGameInfo> gameInfo, std::string type) {
  if (!gameInfo) co_return nullptr;
  auto& cacheds = type == "img" ? State().imageCacheds : State().iconCacheds;
  if (auto found = cacheds.find(gameInfo->Id); found != cacheds.end()) co_return found->second;
  Texture texture = co_await IGPResourceManager::LoadTextureAsync(*gameInfo, type);
  // The maps may have been replaced while the load ran.
  auto& kept = type == "img" ? State().imageCacheds : State().iconCacheds;
  // A null picture is not kept, so the next request tries to load it again.
  if (texture) kept[gameInfo->Id] = texture;
  co_return texture;
}

void IGP::OpenStore(const IGPGameInfo& gameInfo) {
  if (gameInfo.Identifier.empty()) return;
  // Escaping keeps the identifier a single query value: "a&b" goes in as "a%26b" and cannot start
  // another parameter.
  engine::OpenLink(fmt::format(fmt::runtime(kStoreLink), engine::PercentEncode(gameInfo.Identifier)));
}

void IGP::OpenPolicy(const IGPGameInfo& gameInfo) { OpenWebAddress(gameInfo.PolicyLink); }

}  // namespace orvix

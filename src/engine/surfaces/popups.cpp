/*
 * Keeps the registries, the queue and the visible popups in one static state, and builds instances
 * from templates by name. Join appends to the queue, Heads tells a popup whether it is its turn,
 * and Leave removes it and prompts the next. The lists hold handles rather than owning popups, so
 * dead entries are pruned or skipped where they are read. A queued popup on screen is in both
 * lists.
 */
#include "engine/surfaces/popups.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/core/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/surfaces/popup_registry.h"

namespace engine {
namespace {

struct PopupState {
  std::vector<Handle<PopupRegistry>> registries;
  std::vector<Handle<Popup>> queue;    // in the order they joined; the head is on screen or about to be
  std::vector<Handle<Popup>> visible;  // in the order they began showing
  Event<> queueChanged;
};

PopupState& State() {
  static PopupState state;
  return state;
}

void PruneDead(std::vector<Handle<Popup>>& popups) {
  std::erase_if(popups, [](const Handle<Popup>& popup) { return !popup; });
}

struct Found {
  PopupRegistry* registry = nullptr;
  const PopupEntry* entry = nullptr;
};

Found FindEntry(std::string_view name) {
  for (const Handle<PopupRegistry>& handle : State().registries) {
    PopupRegistry* registry = handle.Get();
    // A registry on its way out is passed over, so a later one can answer for the same name.
    if (!registry || registry->Owner().IsDestroying()) continue;
    if (const PopupEntry* entry = registry->Find(name)) return {registry, entry};
  }
  return {};
}

// The detached tree of a new instance, or null with the fault logged.
std::unique_ptr<SceneObject> BuildInstance(const PopupEntry& entry) {
  std::unique_ptr<SceneObject> tree;
  try {
    tree = scene::BuildTemplate(entry.Template());
  } catch (const std::exception& error) {
    LogError("Popup {}: {}", entry.name, error.what());
    return nullptr;
  }
  // Checked on the top object only, since Create and Leave deal with the popup through that
  // object.
  if (!tree->GetComponent<Popup>()) {
    LogError("Popup {}: template {} has no Popup component on its top object", entry.name, entry.Template());
    return nullptr;
  }
  // The instance goes by its registered name, such as "PausePopup", not by its template
  // "popups/pause".
  tree->SetName(entry.name);
  return tree;
}

}  // namespace

Popup* Popups::Create(std::string_view name) {
  Found found = FindEntry(name);
  if (!found.entry) {
    LogWarning("No popup is registered as \"{}\"", name);
    return nullptr;
  }
  std::unique_ptr<SceneObject> tree = BuildInstance(*found.entry);
  if (!tree) return nullptr;
  // The tree joins the world only here, after it has been built and checked, so a faulty template
  // leaves nothing behind.
  SceneObject& made = World::Get().Attach(std::move(tree), &found.registry->InstanceParent());
  return made.GetComponent<Popup>();
}

Popup* Popups::Show(std::string_view name, PopupShowMode mode, bool instant) {
  Popup* popup = Create(name);
  if (popup) popup->Show(mode, instant);
  return popup;
}

bool Popups::Preload() {
  bool fine = true;
  for (const Handle<PopupRegistry>& registry : State().registries) {
    if (!registry) continue;
    // BuildInstance stands left of the &&, so the templates after a faulty one are still built and
    // their faults logged. Each built tree is discarded at once.
    for (const PopupEntry& entry : registry->popups) fine = BuildInstance(entry) != nullptr && fine;
  }
  return fine;
}

int Popups::QueueCount() {
  PruneDead(State().queue);
  return static_cast<int>(State().queue.size());
}

Event<>& Popups::QueueChanged() { return State().queueChanged; }

bool Popups::IsAnyVisible() { return !Visible().empty(); }

std::vector<Popup*> Popups::Visible() {
  std::vector<Popup*> popups;
  for (const Handle<Popup>& handle : State().visible) {
    // A popup is listed just before its show begins, so its own state is checked as well.
    if (Popup* popup = handle.Get(); popup && popup->IsVisible()) popups.push_back(popup);
  }
  return popups;
}

void Popups::HideAll(bool instant) {
  // The waiting ones go first, so that hiding the head lets none of them show.
  std::vector<Handle<Popup>> queued = State().queue;
  // Walks a copy, because a popup that hides can reach Leave, which erases from the live queue.
  for (const Handle<Popup>& handle : queued) {
    if (Popup* popup = handle.Get(); popup && !popup->begun_) popup->Hide(instant);
  }
  // Visible() returns a separate vector, so popups leaving the list do not disturb this loop.
  for (Popup* popup : Visible()) popup->Hide(instant);
}

void Popups::Reset() {
  PopupState& state = State();
  state.registries.clear();
  state.queue.clear();
  state.visible.clear();
  state.queueChanged.Clear();
}

void Popups::AddRegistry(PopupRegistry& registry) {
  auto& registries = State().registries;
  std::erase_if(registries, [](const Handle<PopupRegistry>& handle) { return !handle; });
  registries.emplace_back(&registry);
}

void Popups::Join(Popup& popup) {
  State().queue.emplace_back(&popup);
  State().queueChanged.Raise();
}

bool Popups::Heads(const Popup& popup) {
  // Dead popups are removed first, or one at the front would block those behind it.
  PruneDead(State().queue);
  return !State().queue.empty() && State().queue.front().Get() == &popup;
}

void Popups::MarkVisible(Popup& popup) { State().visible.emplace_back(&popup); }

void Popups::Leave(Popup& popup) {
  PopupState& state = State();
  std::erase_if(state.visible, [&popup](const Handle<Popup>& handle) { return !handle || handle.Get() == &popup; });
  auto queued = std::find_if(state.queue.begin(), state.queue.end(),
                             [&popup](const Handle<Popup>& handle) { return handle.Get() == &popup; });
  // Unqueued popups, and those that have already left, stop here without raising queueChanged.
  if (queued == state.queue.end()) return;
  state.queue.erase(queued);
  state.queueChanged.Raise();
  // Listeners have just run and may have changed the queue, so it is pruned and its head read
  // afresh.
  PruneDead(state.queue);
  // A head that has not had its first update ignores this and tries again from its own Update.
  if (!state.queue.empty()) state.queue.front()->TryStartShowing();
}

}  // namespace engine

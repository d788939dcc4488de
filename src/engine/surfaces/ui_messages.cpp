/*
 * Delivers messages through one event per name, which the first Listen creates. The channels live
 * in a function-local static, so they are built on first use and shared by all callers.
 */
#include "engine/surfaces/ui_messages.h"

#include <map>
#include <memory>

namespace engine {
namespace {

using MessageEvent = Event<const UIMessage&>;

std::map<std::string, std::unique_ptr<MessageEvent>, std::less<>>& Channels() {
  static std::map<std::string, std::unique_ptr<MessageEvent>, std::less<>> channels;
  return channels;
}

}  // namespace

void UIMessages::Send(std::string_view name, const UIMessage& message) {
  auto& channels = Channels();
  // A message without a channel is dropped and not kept, so a screen that starts to listen later
  // does not receive it.
  if (auto found = channels.find(name); found != channels.end()) found->second->Raise(message);
}

void UIMessages::Listen(std::string_view name, std::function<void(const UIMessage&)> listener, ListenerOwner owner) {
  auto& slot = Channels()[std::string(name)];
  if (!slot) slot = std::make_unique<MessageEvent>();
  slot->Add(std::move(listener), std::move(owner));
}

void UIMessages::Remove(const void* ownerKey) {
  // The owner may listen under several names, so every channel is searched.
  for (auto& [name, event] : Channels()) event->RemoveOwner(ownerKey);
}

void UIMessages::Reset() { Channels().clear(); }

}  // namespace engine

/*
 * Ties a game event record to an object through a stored id. Set-up in Reset finds or creates the
 * record and keeps its id, and OnCreate turns that id back into the cached record. Enabling and
 * disabling then add and remove the UI event listener, and both do nothing when no record was
 * found. A matching message ends in the subclass's InvokeEvent.
 */
#include "framework/ui/controls/navigation/base_navigation_listener.h"

#include "engine/scene/scene_object.h"
#include "engine/surfaces/ui_events.h"
#include "framework/data/definitions/game_definition_asset.h"

namespace orvix {

void BaseNavigationListener::Reflect(engine::TypeInfo<BaseNavigationListener>& type) {
  type.Base<engine::Component>().Field("navigationPathId", &BaseNavigationListener::navigationPathId);
}

engine::RectTransform* BaseNavigationListener::GetRectTransform() {
  if (!rect_) rect_ = GetComponent<engine::RectTransform>();
  return rect_.Get();
}

void BaseNavigationListener::Reset() {
  GameDefinitionAsset* asset = GameDefinitionAsset::Ins();
  if (!asset) return;
  std::string name = PrefixName() + Owner().Name();
  // The name is the prefix plus the object's name: a tab item on an object named Shop looks for
  // GoToTabShop. The first record of that name is reused, so objects with equal names and prefixes
  // share one event.
  for (const std::shared_ptr<GameEvent>& event : asset->events) {
    if (event && event->name == name) {
      navigationPathId = event->id;
      return;
    }
  }
  auto created = std::make_shared<GameEvent>(name);
  asset->events.push_back(created);
  navigationPathId = created->id;
}

void BaseNavigationListener::RegisterListener() {
  // The callback holds its own copy of the name, while OnMessage compares it with the record's
  // name at that moment.
  std::string name = gameEvent_->name;
  engine::UIEvents::Listen(name, [this, name] { OnMessage(name); }, this);
}

void BaseNavigationListener::UnregisterListener() {
  engine::UIEvents::Remove(static_cast<const engine::Object*>(this));
}

void BaseNavigationListener::OnMessage(const std::string& message) {
  if (gameEvent_ && message == gameEvent_->name) InvokeEvent(message);
}

void BaseNavigationListener::OnCreate() {
  if (navigationPathId <= 0) return;
  GameDefinitionAsset* asset = GameDefinitionAsset::Ins();
  gameEvent_ = asset ? asset->FindGameEvent(navigationPathId) : nullptr;
}

void BaseNavigationListener::OnEnable() {
  if (gameEvent_) RegisterListener();
}

void BaseNavigationListener::OnDisable() {
  if (gameEvent_) UnregisterListener();
}

}  // namespace orvix

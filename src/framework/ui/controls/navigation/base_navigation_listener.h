#pragma once

#include <memory>
#include <string>

#include "engine/canvas/rect_transform.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/data/definitions/game_records.h"
#include "framework/data/ids/typed_ids.h"

namespace orvix {

// Turns one named game event of a navigation into an action of its object, while the object is enabled; the
// event is named by the id of its record in the game definitions, looked up once when the component is made.
class BaseNavigationListener : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<BaseNavigationListener>& type);

  // Null when navigationPathId names no event.
  const std::shared_ptr<GameEvent>& GetGameEvent() const { return gameEvent_; }
  engine::RectTransform* GetRectTransform();
  // Put before the object's name to name the event a set-up creates.
  virtual std::string PrefixName() const { return ""; }

  // Names the listener's event after its object, creating the event record when the definitions have none.
  virtual void Reset();
  virtual void RegisterListener();
  virtual void UnregisterListener();
  // The listened event's name (exact, case-sensitive) runs InvokeEvent.
  void OnMessage(const std::string& message);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Values of 0 or less name no event.
  NavigationPathId navigationPathId;

 protected:
  virtual void InvokeEvent(const std::string& message) = 0;

 private:
  std::shared_ptr<GameEvent> gameEvent_;
  engine::Handle<engine::RectTransform> rect_;
};

}  // namespace orvix

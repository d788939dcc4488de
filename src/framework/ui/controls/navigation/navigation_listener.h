#pragma once

#include <string>

#include "engine/canvas/rect_transform.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "framework/data/ids/typed_ids.h"

namespace orvix {

// Hands its object's rectangle to navigationEvent whenever the game event of its name arrives while it is
// enabled, once the object's size fitter has settled. The name is authored as text, or taken at creation from
// the game event of navigationPathId.
class NavigationListener : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<NavigationListener>& type);

  engine::RectTransform* GetRectTransform();
  void OnMessage(const std::string& message);
  void InvokeEvent(const std::string& message);
  // After every handled event.
  virtual void OnNavigationEvent() {}

  void OnCreate() override;
  void OnEnable() override;
  // Also drops what code added to navigationEvent; the listeners set in the scene stay.
  void OnDisable() override;

  // The name of the game event listened for ("GameEvent" in content files).
  std::string gameEvent;
  NavigationPathId navigationPathId;
  engine::WiredEvent<engine::RectTransform*> navigationEvent;

 private:
  void RaiseNavigationEvent();

  engine::Handle<engine::RectTransform> rect_;
};

}  // namespace orvix

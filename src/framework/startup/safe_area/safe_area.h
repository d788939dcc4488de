#pragma once

#include <optional>

#include "engine/canvas/canvas_geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace engine {
class RectTransform;
}

namespace orvix {

// Keeps a UI panel inside the part of the screen that notches and rounded corners leave free, by fitting its
// anchors to that part whenever it changes.
class SafeArea : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<SafeArea>& type);

  // The screen's safe area in pixels of the game's screen, origin bottom left: the whole screen unless the device
  // has reported a smaller one.
  static engine::CanvasRect GetSafeArea();
  // What the device reports; none for a screen that is all safe.
  static void SetScreenSafeArea(std::optional<engine::CanvasRect> area);

  // Fits the current safe area even when it has not changed.
  void ForceRefresh();

  engine::RectTransform* Panel() const;
  // The last fit keeps clear of a top or bottom inset.
  bool ApplyingSafeArea() const { return applyingSafeArea_; }
  const engine::CanvasRect& LastSafeArea() const { return lastSafeArea; }

  void OnCreate() override;
  void Update() override;

  bool conformX = true;
  bool conformY = true;
  bool applyTop = true;
  bool applyBottom = true;
  // After each fit; listeners may also be wired in the scene.
  engine::WiredEvent<> onApplied;

 private:
  void Refresh();
  void ApplySafeArea(engine::CanvasRect area);

  engine::Handle<engine::RectTransform> panel_;
  bool applyingSafeArea_ = false;
  engine::CanvasRect lastSafeArea;
};

}  // namespace orvix

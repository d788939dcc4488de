#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/object.h"

namespace engine {

class SceneObject;

// One pointer event as the handlers of canvas objects receive it. Positions are window pixels, origin bottom
// left; RectTransform::ScreenToLocal brings them into an object's space.
struct PointerEvent {
  glm::vec2 position{0, 0};
  // Movement since the previous event of this gesture.
  glm::vec2 delta{0, 0};
  glm::vec2 pressPosition{0, 0};
  // Mouse wheel or trackpad scrolling, in lines; y up.
  glm::vec2 scrollDelta{0, 0};
  // The object the pointer is over, and the objects the gesture's press, click and drag went to.
  Handle<SceneObject> hit;
  Handle<SceneObject> pressed;
  Handle<SceneObject> dragged;
  bool dragging = false;
  // Still a click: no drag has begun since the press.
  bool eligibleForClick = false;

  // From a drag handler's begin or drag: the rest of the gesture goes to the nearest ancestor that handles
  // drags, which gets a potential drag and a begin now; this handler hears nothing more of it, not even the end.
  void HandDragToAncestor() { handOffRequested = true; }
  bool handOffRequested = false;
};

// Keys a text field understands.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

// Interfaces of canvas components that take pointer events; the router finds them on the object under the
// pointer or the nearest ancestor that has one.

// The pointer went down on the object.
class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPress(PointerEvent& event) = 0;
};

// The pointer that went down on the object came up, wherever it is now, or a drag took the gesture.
class ReleaseHandler {
 public:
  virtual ~ReleaseHandler() = default;
  virtual void OnRelease(PointerEvent& event) = 0;
};

// The pointer went down and up on the object without a drag.
class ClickHandler {
 public:
  virtual ~ClickHandler() = default;
  virtual void OnClick(PointerEvent& event) = 0;
};

// A press that may grow into a drag of this object: a scroll view stops its glide here.
class PotentialDragHandler {
 public:
  virtual ~PotentialDragHandler() = default;
  virtual void OnPotentialDrag(PointerEvent& event) = 0;
};

// A drag: the pointer moved beyond the threshold since the press.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(PointerEvent& event) = 0;
  virtual void OnDrag(PointerEvent& event) = 0;
  virtual void OnEndDrag(PointerEvent& event) = 0;
};

// The wheel turned over the object.
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerEvent& event) = 0;
};

// A press gave the object the keyboard focus, or took it away.
class FocusHandler {
 public:
  virtual ~FocusHandler() = default;
  virtual void OnFocus() = 0;
  virtual void OnBlur() = 0;
};

// Typed text and edit keys, while the object has the focus.
class KeyboardHandler {
 public:
  virtual ~KeyboardHandler() = default;
  virtual void OnTextInput(std::string_view text) = 0;
  virtual void OnKey(EditKey key) = 0;
};

}  // namespace engine

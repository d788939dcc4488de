#pragma once

#include <glm/glm.hpp>

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/canvas/pointer_event.h"
#include "engine/canvas/touch.h"

namespace engine {

class SceneObject;

// Routes the pointer (one finger or the mouse) to canvas objects and keeps the frame's touch for game code.
// The device layer reports events as they come; Process, once a frame, lets at most one press or release
// through, so a press and release within one frame take two frames, and moves in between are merged.
//
// A press goes to the nearest press handler at or above the object hit; the release goes to that same object
// wherever the pointer is by then. A click needs the release over the object that took the click and no drag in
// between. Moving beyond the drag threshold from the press begins a drag on the nearest drag handler, which
// cancels the click and releases a press held by another object; a drag handler may hand its drag to an
// ancestor (PointerEvent::HandDragToAncestor).
class CanvasInput {
 public:
  // From the device layer; positions are window pixels, origin bottom left.
  void PointerDown(glm::vec2 position);
  void PointerMove(glm::vec2 position);
  void PointerUp(glm::vec2 position);
  // The system took the pointer away (focus lost, a call came in): the gesture ends without a click.
  void CancelPointer();
  void Scroll(glm::vec2 delta);
  // Fingers down beyond the first; they count, but only the first is followed.
  void SetExtraFingers(int count) { extraFingers_ = count; }
  void TypeText(std::string text);
  void PressKey(EditKey key);
  // A letter key pressed as a shortcut, outside typing; lower case.
  void PressShortcut(char letter);

  // Once a frame, before the updates.
  void Process();

  // This frame's first finger: none, or one touch.
  const std::vector<Touch>& Touches() const { return touches_; }
  int FingerCount() const;
  // Whether the letter key was pressed this frame while nothing took typing; any letter case.
  bool ShortcutPressed(char letter) const;
  bool IsPointerDown() const { return down_; }
  glm::vec2 PointerPosition() const { return position_; }
  // Whether the pointer's last position is over something on a canvas that takes taps, which 3D picking then
  // leaves alone.
  bool IsPointerOverCanvas() const;
  bool IsOverCanvas(glm::vec2 screenPoint) const;
  SceneObject* HitTest(glm::vec2 screenPoint) const;

  // The object with the keyboard focus; a press elsewhere takes it away.
  SceneObject* Focused() const;
  void SetFocus(SceneObject* object);
  // Whether the focused object takes typing, so that the device layer shows a keyboard.
  bool WantsTextInput() const;

  // Canvas units the pointer must travel from the press before a drag begins.
  float dragThreshold = 10;

  void Reset();

 private:
  struct RawEvent {
    enum class Kind { Down, Move, Up, Cancel } kind;
    glm::vec2 position;
  };
  enum class Transition { None, Began, Ended, Cancelled };

  Transition TakeFrameEvents();
  void PublishTouch(Transition transition, glm::vec2 start);
  void RoutePress();
  void RouteMove();
  void RouteRelease(bool cancelled);
  void BeginDrag();
  void FollowHandOffs();
  void RouteScrolls();
  void RouteKeyboard();
  float ThresholdPixels() const;

  std::deque<RawEvent> queue_;
  std::vector<glm::vec2> scrolls_;
  std::vector<std::variant<std::string, EditKey>> keyboard_;
  std::string shortcutQueue_;
  std::string shortcuts_;
  std::vector<Touch> touches_;
  glm::vec2 position_{0, 0};
  bool hasPosition_ = false;
  bool down_ = false;
  int extraFingers_ = 0;
  PointerEvent gesture_;
  Handle<SceneObject> clicked_;
  float pressScale_ = 1;
  Handle<SceneObject> focused_;
};

}  // namespace engine

/*
 * Queues what the device layer reports and hands it to canvas objects when Process runs. Process
 * takes the pointer events up to the first press or release, publishes the touch, routes the
 * gesture, then the scrolls, the shortcuts and the keyboard. gesture_ and clicked_ hold the
 * objects chosen at the press until RouteRelease clears them.
 */
#include "engine/canvas/canvas_input.h"

#include <cctype>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_handlers.h"
#include "engine/canvas/canvas_hit_test.h"
#include "engine/canvas/rect_transform.h"

namespace engine {
namespace {

// Hand-offs climb the tree, so a chain longer than this is a handler handing off in a loop.
constexpr int kMaxHandOffs = 64;

float CanvasScaleOf(SceneObject* object) {
  auto* rect = object ? object->GetComponent<RectTransform>() : nullptr;
  Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
  return canvas ? canvas->ScaleFactor() : 1.f;
}

}  // namespace

void CanvasInput::PointerDown(glm::vec2 position) { queue_.push_back({RawEvent::Kind::Down, position}); }

void CanvasInput::PointerMove(glm::vec2 position) { queue_.push_back({RawEvent::Kind::Move, position}); }

void CanvasInput::PointerUp(glm::vec2 position) { queue_.push_back({RawEvent::Kind::Up, position}); }

// Queued like the other events, so it cannot overtake a press still waiting.
void CanvasInput::CancelPointer() { queue_.push_back({RawEvent::Kind::Cancel, position_}); }

void CanvasInput::Scroll(glm::vec2 delta) { scrolls_.push_back(delta); }

void CanvasInput::TypeText(std::string text) { keyboard_.emplace_back(std::move(text)); }

void CanvasInput::PressKey(EditKey key) { keyboard_.emplace_back(key); }

void CanvasInput::PressShortcut(char letter) {
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  shortcutQueue_.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
}

bool CanvasInput::ShortcutPressed(char letter) const {
  return shortcuts_.find(static_cast<char>(std::tolower(static_cast<unsigned char>(letter)))) != std::string::npos;
}

// On the frame of a release down_ is already false after Process, but the touch is still listed,
// so the finger counts once more.
int CanvasInput::FingerCount() const { return (down_ || !touches_.empty() ? 1 : 0) + extraFingers_; }

// Before the first report position_ is only its initial 0, 0, which must not count as a place.
bool CanvasInput::IsPointerOverCanvas() const { return hasPosition_ && IsOverCanvas(position_); }

bool CanvasInput::IsOverCanvas(glm::vec2 screenPoint) const { return HitTest(screenPoint) != nullptr; }

SceneObject* CanvasInput::HitTest(glm::vec2 screenPoint) const { return CanvasHitTest(screenPoint); }

SceneObject* CanvasInput::Focused() const { return focused_.Get(); }

void CanvasInput::SetFocus(SceneObject* object) {
  SceneObject* old = focused_.Get();
  if (old == object) return;
  // Set before the calls, so a handler that asks for Focused() in OnBlur already sees the new
  // object.
  focused_ = object;
  SendToHandlers<FocusHandler>(old, [](FocusHandler& handler) { handler.OnBlur(); });
  SendToHandlers<FocusHandler>(object, [](FocusHandler& handler) { handler.OnFocus(); });
}

bool CanvasInput::WantsTextInput() const {
  SceneObject* focused = focused_.Get();
  return focused && HasHandler<KeyboardHandler>(*focused);
}

// Handlers are not told, and dragThreshold goes back to its default as well.
void CanvasInput::Reset() { *this = CanvasInput(); }

void CanvasInput::Process() {
  glm::vec2 start = position_;
  Transition transition = TakeFrameEvents();
  PublishTouch(transition, start);
  if (transition == Transition::Began) {
    RoutePress();
  } else if (down_) {
    // A move in the frame of the release is routed first, so it can still begin a drag and cancel
    // the click.
    if (position_ != start) RouteMove();
    if (transition != Transition::None) RouteRelease(transition == Transition::Cancelled);
  }
  // Cleared only now, since PublishTouch and the routing above need down_ to be true in the last
  // frame of a gesture.
  if (transition == Transition::Ended || transition == Transition::Cancelled) down_ = false;
  RouteScrolls();
  // A letter typed into a field is no shortcut.
  shortcuts_ = WantsTextInput() ? std::string() : shortcutQueue_;
  // Emptied even when a field has the focus, or the letters would turn up as shortcuts once it
  // loses it.
  shortcutQueue_.clear();
  RouteKeyboard();
}

// Merges moves and stops at the first press or release. A queue of down, move, up gives Began at
// the press position in one frame, and the move together with Ended in the next.
CanvasInput::Transition CanvasInput::TakeFrameEvents() {
  Transition transition = Transition::None;
  while (!queue_.empty()) {
    RawEvent event = queue_.front();
    if (event.kind == RawEvent::Kind::Move) {
      position_ = event.position;
      hasPosition_ = true;
      queue_.pop_front();
      continue;
    }
    if (transition != Transition::None) break;
    queue_.pop_front();
    if (event.kind == RawEvent::Kind::Down) {
      // A second press while one is held is dropped; likewise below, a release or cancel without a
      // press.
      if (down_) continue;
      position_ = event.position;
      hasPosition_ = true;
      down_ = true;
      transition = Transition::Began;
      // What comes after a press waits for the next frame, so the press is seen where it happened.
      break;
    }
    if (!down_) continue;
    if (event.kind == RawEvent::Kind::Up) position_ = event.position;
    transition = event.kind == RawEvent::Kind::Up ? Transition::Ended : Transition::Cancelled;
    break;
  }
  return transition;
}

void CanvasInput::PublishTouch(Transition transition, glm::vec2 start) {
  touches_.clear();
  if (!down_) return;
  Touch touch;
  touch.position = position_;
  switch (transition) {
    case Transition::Began: touch.phase = TouchPhase::Began; break;
    case Transition::Ended: touch.phase = TouchPhase::Ended; break;
    case Transition::Cancelled: touch.phase = TouchPhase::Cancelled; break;
    case Transition::None: touch.phase = position_ != start ? TouchPhase::Moved : TouchPhase::Stationary; break;
  }
  // At a press the way from the pointer's last position is no finger movement, so the delta is
  // left alone.
  if (transition != Transition::Began) touch.deltaPosition = position_ - start;
  touches_.push_back(touch);
}

// A threshold of 10 on a canvas with scale 2 is 20 window pixels. The scale is taken at the press
// and holds for the whole gesture.
float CanvasInput::ThresholdPixels() const { return dragThreshold * pressScale_; }

void CanvasInput::RoutePress() {
  gesture_ = PointerEvent();
  gesture_.position = gesture_.pressPosition = position_;
  gesture_.eligibleForClick = true;
  SceneObject* hit = HitTest(position_);
  gesture_.hit = hit;
  pressScale_ = CanvasScaleOf(hit);
  // A press on nothing, or with no focus handler above it, passes null and so takes the focus
  // away.
  SetFocus(FindHandlerUp<FocusHandler>(hit));
  SceneObject* pressed = FindHandlerUp<PressHandler>(hit);
  SceneObject* clicked = FindHandlerUp<ClickHandler>(hit);
  // An object that only takes clicks still counts as pressed, but OnPress goes to a real press
  // handler only.
  gesture_.pressed = pressed ? pressed : clicked;
  clicked_ = clicked;
  gesture_.dragged = FindHandlerUp<DragHandler>(hit);
  SendToHandlers<PressHandler>(pressed, [this](PressHandler& handler) { handler.OnPress(gesture_); });
  SendToHandlers<PotentialDragHandler>(gesture_.dragged.Get(),
                                       [this](PotentialDragHandler& handler) { handler.OnPotentialDrag(gesture_); });
}

void CanvasInput::RouteMove() {
  gesture_.delta = position_ - gesture_.position;
  gesture_.position = position_;
  // The distance is measured from the press and not from the last move, so slow moves add up:
  // steps of 4 pixels reach 4, 8 and then 12, which passes a threshold of 10.
  if (!gesture_.dragging && gesture_.dragged && glm::length(position_ - gesture_.pressPosition) >= ThresholdPixels()) {
    BeginDrag();
    // The frame that begins a drag sends OnBeginDrag without an OnDrag; the handler can read the
    // delta from the event.
    return;
  }
  if (!gesture_.dragging) return;
  SendToHandlers<DragHandler>(gesture_.dragged.Get(), [this](DragHandler& handler) { handler.OnDrag(gesture_); });
  FollowHandOffs();
}

void CanvasInput::BeginDrag() {
  gesture_.dragging = true;
  gesture_.eligibleForClick = false;
  SceneObject* pressed = gesture_.pressed.Get();
  // An object that is both pressed and dragged keeps its press until the pointer is released.
  if (pressed && pressed != gesture_.dragged.Get()) {
    SendToHandlers<ReleaseHandler>(pressed, [this](ReleaseHandler& handler) { handler.OnRelease(gesture_); });
    // Forgotten here so that RouteRelease does not send it a second OnRelease.
    gesture_.pressed.Reset();
  }
  SendToHandlers<DragHandler>(gesture_.dragged.Get(), [this](DragHandler& handler) { handler.OnBeginDrag(gesture_); });
  FollowHandOffs();
}

void CanvasInput::FollowHandOffs() {
  for (int i = 0; i < kMaxHandOffs && gesture_.handOffRequested; ++i) {
    // Cleared before the calls, so the next handler can ask for a hand-off of its own.
    gesture_.handOffRequested = false;
    SceneObject* from = gesture_.dragged.Get();
    // The search starts at the parent, so each hand-off moves up; past the last drag handler the
    // drag has no target.
    SceneObject* next = from ? FindHandlerUp<DragHandler>(from->Parent()) : nullptr;
    gesture_.dragged = next;
    SendToHandlers<PotentialDragHandler>(next,
                                         [this](PotentialDragHandler& handler) { handler.OnPotentialDrag(gesture_); });
    SendToHandlers<DragHandler>(next, [this](DragHandler& handler) { handler.OnBeginDrag(gesture_); });
  }
  gesture_.handOffRequested = false;
}

void CanvasInput::RouteRelease(bool cancelled) {
  SceneObject* hit = HitTest(position_);
  gesture_.hit = hit;
  SendToHandlers<ReleaseHandler>(gesture_.pressed.Get(),
                                 [this](ReleaseHandler& handler) { handler.OnRelease(gesture_); });
  SceneObject* clicked = clicked_.Get();
  // Compares the objects that take the click, not the objects hit, so pressing one child of a
  // button and releasing over another still clicks.
  if (!cancelled && gesture_.eligibleForClick && clicked && FindHandlerUp<ClickHandler>(hit) == clicked) {
    SendToHandlers<ClickHandler>(clicked, [this](ClickHandler& handler) { handler.OnClick(gesture_); });
  }
  if (gesture_.dragging) {
    SendToHandlers<DragHandler>(gesture_.dragged.Get(), [this](DragHandler& handler) { handler.OnEndDrag(gesture_); });
  }
  gesture_ = PointerEvent();
  clicked_.Reset();
}

void CanvasInput::RouteScrolls() {
  // Taken out first, so a scroll reported by a handler waits for the next frame and does not
  // change the vector being walked.
  std::vector<glm::vec2> scrolls = std::move(scrolls_);
  scrolls_.clear();
  for (glm::vec2 delta : scrolls) {
    PointerEvent event;
    event.position = position_;
    event.scrollDelta = delta;
    // Tested again for each scroll, since the one before may have moved what lies under the
    // pointer.
    event.hit = HitTest(position_);
    SendToHandlers<ScrollHandler>(FindHandlerUp<ScrollHandler>(event.hit.Get()),
                                  [&event](ScrollHandler& handler) { handler.OnScroll(event); });
  }
}

void CanvasInput::RouteKeyboard() {
  std::vector<std::variant<std::string, EditKey>> keyboard = std::move(keyboard_);
  keyboard_.clear();
  for (const auto& input : keyboard) {
    // The focus is read for each input, so when a key moves it the rest goes to the new object;
    // without a focus the input is dropped.
    SendToHandlers<KeyboardHandler>(focused_.Get(), [&input](KeyboardHandler& handler) {
      if (const std::string* text = std::get_if<std::string>(&input)) {
        handler.OnTextInput(*text);
      } else {
        handler.OnKey(std::get<EditKey>(input));
      }
    });
  }
}

}  // namespace engine

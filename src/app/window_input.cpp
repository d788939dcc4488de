/*
 * Drains the window's waiting events before each frame and turns them into calls on the canvas,
 * the world, the sound and the screen area. Pump hands events to Handle until none is left or quit
 * is seen, then brings the window's text input in line with what the canvas wants. Pausing also
 * saves the preferences.
 */
#include "app/window_input.h"

#include <cctype>
#include <optional>

#include "engine/audio/audio_system.h"
#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "engine/device/preferences.h"
#include "engine/device/window.h"
#include "engine/runtime/screen_area.h"
#include "engine/runtime/services.h"
#include "engine/scene/world.h"

namespace app {
namespace {

using engine::DeviceEventType;
using engine::EditKey;
using engine::Key;

// Gives nothing for keys that do not edit text, and Handle then presses no edit key on the canvas.
std::optional<EditKey> EditKeyOf(Key key) {
  switch (key) {
    case Key::Backspace: return EditKey::Backspace;
    case Key::Delete: return EditKey::Delete;
    case Key::Left: return EditKey::Left;
    case Key::Right: return EditKey::Right;
    case Key::Home: return EditKey::Home;
    case Key::End: return EditKey::End;
    case Key::Enter: return EditKey::Enter;
    case Key::Escape: return EditKey::Escape;
    default: return std::nullopt;
  }
}

// Components hear of the pause before the save, so preferences they set in answer to it are
// written as well.
void SetPaused(bool paused) {
  engine::World::Get().SendPause(paused);
  if (paused) {
    engine::Audio().PauseAll();
    engine::Preferences::Get().Save();
  } else {
    engine::Audio().ResumeAll();
  }
}

}  // namespace

bool WindowInput::Pump() {
  engine::DeviceEvent event;
  while (!quit_ && window_.Poll(event)) Handle(event);
  // Asked after the events are handled, so a press that moves the canvas into or out of a text
  // field takes effect in the same pump. The window is told only when the answer changes, with
  // typing_ holding the last one.
  bool wantsTyping = engine::CanvasSystem::Get().Input().WantsTextInput();
  if (wantsTyping != typing_) {
    typing_ = wantsTyping;
    wantsTyping ? window_.StartTextInput() : window_.StopTextInput();
  }
  return !quit_;
}

void WindowInput::Handle(const engine::DeviceEvent& event) {
  engine::CanvasInput& input = engine::CanvasSystem::Get().Input();
  // The window counts pixels from its top; the canvas from its bottom.
  glm::vec2 point(event.position.x, static_cast<float>(window_.DrawableSize().y) - event.position.y);
  switch (event.type) {
    case DeviceEventType::Quit: quit_ = true; break;
    case DeviceEventType::Pause: SetPaused(true); break;
    case DeviceEventType::Resume: SetPaused(false); break;
    case DeviceEventType::FocusGained: engine::World::Get().SendFocus(true); break;
    case DeviceEventType::FocusLost: engine::World::Get().SendFocus(false); break;
    case DeviceEventType::Resized: engine::SetScreenArea(event.size); break;
    // The point is already flipped here: in a window 800 pixels high, an event 100 from the top
    // reaches the canvas at 700.
    case DeviceEventType::PointerDown: input.PointerDown(point); break;
    case DeviceEventType::PointerMove: input.PointerMove(point); break;
    case DeviceEventType::PointerUp: input.PointerUp(point); break;
    case DeviceEventType::PointerCancel: input.CancelPointer(); break;
    case DeviceEventType::TextInput: input.TypeText(event.text); break;
    case DeviceEventType::KeyDown:
      // Repeats are let through here, so a held Backspace goes on deleting; the shortcut below
      // takes only the first press.
      if (std::optional<EditKey> key = EditKeyOf(event.key)) input.PressKey(*key);
      // The bound of 128 comes before isalpha, which is defined only for values of an unsigned
      // char and EOF, and it makes the cast to char lossless.
      if (event.key == Key::Character && event.character < 128 && std::isalpha(static_cast<int>(event.character)) &&
          !event.repeat) {
        input.PressShortcut(static_cast<char>(event.character));
      }
      break;
    case DeviceEventType::KeyUp: break;
  }
}

}  // namespace app

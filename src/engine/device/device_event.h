#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace engine {

enum class DeviceEventType {
  Quit,    // the window was closed, or the process got SIGINT or SIGTERM
  Pause,   // minimised or sent to the background; frames keep running
  Resume,  // back from a pause
  FocusGained,
  FocusLost,  // another window took the keyboard and the pointer
  Resized,
  PointerDown,
  PointerMove,
  PointerUp,
  PointerCancel,  // the window lost the pressed finger (focus lost, minimised)
  KeyDown,
  KeyUp,
  TextInput,
};

// The keys a text field and the debug shortcuts need; printable keys also carry their character.
enum class Key {
  Other,
  Backspace,
  Delete,
  Enter,
  Escape,
  Tab,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Character,
};

struct KeyModifiers {
  bool shift = false;
  bool control = false;
  bool alt = false;
};

struct DeviceEvent {
  DeviceEventType type = DeviceEventType::Quit;
  // Pointer events: drawable pixels, origin at the top left, y down.
  glm::vec2 position{};
  // Resized: the new drawable size in pixels.
  glm::ivec2 size{};
  Key key = Key::Other;
  // Key::Character: the key's character, lower case as on the key cap.
  char32_t character = 0;
  KeyModifiers modifiers;
  bool repeat = false;
  // TextInput: UTF-8.
  std::string text;
};

}  // namespace engine

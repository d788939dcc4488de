/*
 * Pushes SDL events and a process signal at an offscreen window and checks the DeviceEvents that
 * Poll makes of them. Drain empties the queue; the tests that compare events call it first, so
 * that those from opening the window do not mix with their own. The fixture opens one window per
 * test and closes it with the test. The last test goes without the fixture, because it has to open
 * its windows under a changed environment.
 */
#include "engine/device/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// The window the tests run in; SDL events pushed here stand for what the system would send.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { window_ = Window::Open({.size = {300, 500}, .offscreen = true, .vsync = false}); }

  // Poll returns false once nothing is waiting. It refills the same event each time, so the list
  // takes a copy.
  std::vector<DeviceEvent> Drain() {
    std::vector<DeviceEvent> events;
    DeviceEvent event;
    while (window_->Poll(event)) events.push_back(event);
    return events;
  }

  // Reduces events to their types, so one comparison checks both order and count.
  static std::vector<DeviceEventType> Types(const std::vector<DeviceEvent>& events) {
    std::vector<DeviceEventType> types;
    for (const DeviceEvent& event : events) types.push_back(event.type);
    return types;
  }

  static void PushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    // SDL_Event is a union, so only the member that belongs to the type is filled. The button
    // argument has no effect on a move.
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
    } else {
      event.button.button = button;
      event.button.x = x;
      event.button.y = y;
    }
    // SDL copies the event into its queue, so the local one may go.
    SDL_PushEvent(&event);
  }

  static void PushKey(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
  }

  std::unique_ptr<Window> window_;
};

TEST_F(WindowTest, OpensOffscreenAtItsSize) {
  EXPECT_EQ(window_->VideoDriver(), "offscreen");
  EXPECT_TRUE(window_->Offscreen());
  EXPECT_EQ(window_->DrawableSize(), glm::ivec2(300, 500));
  // The fixture's window is still open, and a second one beside it is refused.
  EXPECT_THROW(Window::Open({.offscreen = true}), std::runtime_error);
}

TEST_F(WindowTest, TheMouseIsOneFingerThatCanAlsoHover) {
  Drain();
  // No button is down yet, so this move is the hover.
  PushMouse(SDL_MOUSEMOTION, 5, 5);
  PushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  // The right button gives no event, so five pushes come back as four events.
  PushMouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT);
  PushMouse(SDL_MOUSEMOTION, 30, 40);
  PushMouse(SDL_MOUSEBUTTONUP, 35, 45);
  const std::vector<DeviceEvent> events = Drain();
  ASSERT_EQ(Types(events), (std::vector{DeviceEventType::PointerMove, DeviceEventType::PointerDown,
                                        DeviceEventType::PointerMove, DeviceEventType::PointerUp}));
  EXPECT_EQ(events[0].position, glm::vec2(5, 5));
  EXPECT_EQ(events[1].position, glm::vec2(10, 20));
  EXPECT_EQ(events[2].position, glm::vec2(30, 40));
  EXPECT_EQ(events[3].position, glm::vec2(35, 45));
}

TEST_F(WindowTest, KeysAndTextReachATextField) {
  Drain();
  PushKey(SDLK_BACKSPACE);
  // The shortcut arrives as the character v with the control flag set, not as text; F5 has no key
  // of its own and becomes Other.
  PushKey(SDLK_v, KMOD_LCTRL);
  PushKey(SDLK_F5);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The text field of an SDL event is a fixed array, so the copy is bounded by its size. The
  // two-byte UTF-8 characters must come through whole.
  std::snprintf(text.text.text, sizeof(text.text.text), "%s", "\xC3\xA9t\xC3\xA9");
  SDL_PushEvent(&text);
  const std::vector<DeviceEvent> events = Drain();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].key, Key::Backspace);
  EXPECT_EQ(events[1].key, Key::Character);
  EXPECT_EQ(events[1].character, U'v');
  EXPECT_TRUE(events[1].modifiers.control);
  EXPECT_FALSE(events[1].modifiers.shift);
  EXPECT_EQ(events[2].key, Key::Other);
  EXPECT_EQ(events[3].type, DeviceEventType::TextInput);
  EXPECT_EQ(events[3].text, "\xC3\xA9t\xC3\xA9");
}

TEST_F(WindowTest, MinimisingPausesOnceAndCancelsTheFinger) {
  Drain();
  PushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  // The press is taken out here, so the finger is down but its event is not in the list checked
  // below.
  Drain();
  window_->Minimise();
  window_->Minimise();
  EXPECT_TRUE(window_->Paused());
  // The finger is cancelled before the pause is announced, and the second call adds nothing.
  EXPECT_EQ(Types(Drain()), (std::vector{DeviceEventType::PointerCancel, DeviceEventType::Pause}));
  // The release of the cancelled press is no finger lifting.
  PushMouse(SDL_MOUSEBUTTONUP, 10, 10);
  window_->Restore();
  window_->Restore();
  EXPECT_FALSE(window_->Paused());
  // Neither the mouse release nor the second Restore leaves an event, so Resume stands alone.
  EXPECT_EQ(Types(Drain()), std::vector{DeviceEventType::Resume});
}

TEST_F(WindowTest, CloseAndTerminationSignalsAreOneQuit) {
  Drain();
  // A raised signal is handled before raise returns, so it is already pending when the close event
  // follows. Without a handler in place, SIGTERM would end the test process here.
  std::raise(SIGTERM);
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_PushEvent(&close);
  EXPECT_EQ(Types(Drain()), std::vector{DeviceEventType::Quit});
}

TEST(WindowWithoutDisplay, SaysSoUnlessAskedToDrawOffscreen) {
  struct SavedVariable {
    const char* name;
    // Empty when the variable did not exist, which is not the same as an empty value.
    std::optional<std::string> value;
  };
  std::vector<SavedVariable> saved;
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    // The text is copied before unsetenv, after which the pointer from getenv may no longer be
    // valid.
    saved.push_back({name, value != nullptr ? std::optional<std::string>(value) : std::nullopt});
    unsetenv(name);
  }
  try {
    // No driver and no display is named now, and offscreen drawing is not asked for, so this has
    // to throw.
    Window::Open({});
    ADD_FAILURE() << "a window opened without a display";
  } catch (const DisplayUnavailableError& error) {
    EXPECT_NE(std::string(error.what()).find("no display"), std::string::npos);
  }
  // Asked for offscreen drawing, the same environment serves.
  EXPECT_NO_THROW(Window::Open({.offscreen = true}));
  // The environment belongs to the whole process, so later tests need these values back. Variables
  // that were not set are left alone.
  for (const SavedVariable& variable : saved) {
    if (variable.value) setenv(variable.name, variable.value->c_str(), 1);
  }
}

}  // namespace
}  // namespace engine

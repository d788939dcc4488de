/*
 * Clicks toggles and radio buttons and checks the saved setting, the mixer volume and what is
 * displayed. A click changes the saved switch and the shown state at once, while the volume
 * follows in a fade that is finished after 31 frames. The toggle tests therefore run frames before
 * they read a volume. The radio tests use a fixture of their own, since they need no mixer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/content_files.h"
#include "engine/audio/audio_content.h"
#include "engine/audio/audio_system.h"
#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/runtime/services.h"
#include "engine/scene/world.h"
#include "framework/player/player_fixture.h"
#include "framework/player/profile/user_data.h"
#include "framework/startup/mixer/mixer_fader.h"
#include "framework/ui/controls/toggles/ui_radio_button.h"
#include "framework/ui/controls/toggles/ui_toggles.h"

namespace orvix {
namespace {

// The player's switches over the shipped mixer.
class TogglesTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the layout below is loaded into the running audio
    // system.
    PlayerTest::SetUp();
    std::optional<std::filesystem::path> layout = engine::content::Find("sounds/library/mixer.json");
    // Stops the set-up when the layout is not found; the dereference below relies on it.
    ASSERT_TRUE(layout);
    engine::LoadMixerLayout(*layout, engine::Audio().GetMixer());
  }
  // A button with the toggle and a switcher it shows its state on.
  template <typename T>
  T& Toggle() {
    engine::SceneObject& object = engine::World::Get().CreateObject("Toggle");
    object.AddComponent<engine::Button>();
    UISwitcher& shown = object.AddComponent<UISwitcher>();
    // The handle is set while the component is being added, so the toggle's start on the next
    // frame can already show the saved state on the switcher.
    T& toggle = object.AddComponent<T>([&shown](T& t) { t.switcher = engine::Handle<UISwitcher>(shown); });
    Frame();
    return toggle;
  }
  // Calls the button directly, so no canvas, pointer position or layout is needed.
  static void Click(UIBaseToggle& toggle) { toggle.GetComponent<engine::Button>()->Click(); }
  static float Volume(const std::string& name) { return MixerFader::GetVolume(name); }
};

TEST_F(TogglesTest, TheMusicToggleSavesItsSwitchFadesTheMusicAndShowsTheState) {
  UIMusicToggle& toggle = Toggle<UIMusicToggle>();
  ASSERT_TRUE(UserData::MusicOn());
  EXPECT_TRUE(toggle.switcher->On());
  Click(toggle);
  EXPECT_FALSE(UserData::MusicOn());
  EXPECT_FALSE(toggle.switcher->On());
  // After 15 frames the volume must still be above muted; after 45 it must equal it exactly. The
  // effects volume is checked as well, to show that the two are faded separately.
  Frame(15);
  EXPECT_GT(Volume(MixerFader::MusicParam()), MixerFader::kMuted) << "a fade, not a cut";
  Frame(30);
  EXPECT_EQ(Volume(MixerFader::MusicParam()), MixerFader::kMuted);
  EXPECT_EQ(Volume(MixerFader::SfxParam()), MixerFader::kFull);
  Click(toggle);
  Frame(31);
  EXPECT_TRUE(UserData::MusicOn());
  EXPECT_TRUE(toggle.switcher->On());
  EXPECT_EQ(Volume(MixerFader::MusicParam()), MixerFader::kFull);
}

TEST_F(TogglesTest, TheSoundAndVibrationTogglesFlipOnlyTheirOwnSwitch) {
  UISoundToggle& sound = Toggle<UISoundToggle>();
  UIHapticToggle& haptic = Toggle<UIHapticToggle>();
  Click(haptic);
  // As long as a full fade, so a volume wrongly changed by the vibration toggle would have had
  // time to show.
  Frame(31);
  EXPECT_FALSE(UserData::HapticOn());
  EXPECT_FALSE(haptic.switcher->On());
  EXPECT_EQ(Volume(MixerFader::SfxParam()), MixerFader::kFull) << "vibration changes no sound";
  Click(sound);
  Frame(31);
  EXPECT_FALSE(UserData::SfxOn());
  EXPECT_TRUE(UserData::MusicOn());
  EXPECT_EQ(Volume(MixerFader::SfxParam()), MixerFader::kMuted);
}

TEST_F(TogglesTest, AToggleStartsOnTheSavedSwitchAndFlipsWithoutAnythingToShowIt) {
  // Saved before the toggle exists, as the toggle reads the switch when it starts.
  UserData::SetHapticOn(false);
  UIHapticToggle& shown = Toggle<UIHapticToggle>();
  EXPECT_FALSE(shown.switcher->On());
  engine::SceneObject& bare = engine::World::Get().CreateObject("Bare");
  bare.AddComponent<engine::Button>();
  // This one has no switcher. Its click must still turn the saved value, false since the first
  // line of the test, back to true.
  auto& toggle = bare.AddComponent<UIHapticToggle>();
  Frame();
  Click(toggle);
  EXPECT_TRUE(UserData::HapticOn());
}

class RadioButtonTest : public player_test::PlayerTest {
 protected:
  // The label is a child of the button and gets its text during the Frame at the end, so callers
  // can read it straight away. The handler is attached before that frame, yet the default value is
  // not reported: the first entry in raised comes from a click.
  UIRadioButton& Radio(std::vector<RadioNode> nodes, int defaultValue) {
    engine::SceneObject& object = engine::World::Get().CreateObject("Radio");
    object.AddComponent<engine::Button>();
    engine::SceneObject& caption = object.AddChild("Label");
    caption.AddComponent<engine::RectTransform>();
    label = &caption.AddComponent<engine::Text>();
    UIRadioButton& radio = object.AddComponent<UIRadioButton>([&](UIRadioButton& r) {
      r.nodes = std::move(nodes);
      r.defaultValue = defaultValue;
    });
    radio.onChanged.Add([this](int value) { raised.push_back(value); });
    Frame();
    return radio;
  }
  engine::Text* label = nullptr;
  std::vector<int> raised;
};

// The default 2 is a value, not a position; it selects the node at index 1. Three clicks give 3,
// then wrap to 1 and return to 2. GetIndex goes from value to position, so 3 gives 2, and a value
// without a node gives -1.
TEST_F(RadioButtonTest, ClicksStepThroughTheValuesAndWrapAround) {
  UIRadioButton& radio = Radio({{"A", 1}, {"B", 2}, {"C", 3}}, 2);
  EXPECT_EQ(radio.DisplayValue(), "B");
  EXPECT_EQ(label->GetText(), "B");
  std::vector<std::string> shown;
  for (int i = 0; i < 3; ++i) {
    radio.GetComponent<engine::Button>()->Click();
    shown.push_back(label->GetText());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"C", "A", "B"}));
  EXPECT_EQ(raised, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(radio.Value(), 2);
  EXPECT_EQ(radio.GetIndex(3), 2);
  EXPECT_EQ(radio.GetIndex(7), -1);
}

// With no nodes there is nothing to step to or wrap around, so a click leaves the index at 0 and
// raises no event.
TEST_F(RadioButtonTest, AButtonWithoutValuesIgnoresClicks) {
  UIRadioButton& radio = Radio({}, 0);
  radio.GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(radio.GetIndex(0), -1);
  EXPECT_EQ(radio.index, 0);
}

}  // namespace
}  // namespace orvix

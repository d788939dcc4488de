/*
 * Checks that a switcher passes its state to its targets, tells listeners about a change and obeys
 * a group. Targets and OnSwitched handlers write into one shared journal, so a single comparison
 * covers both the content and the order of the calls. Switchers get their initial state at
 * creation, and the first Frame runs the start of switchers, buttons and groups. Tests clear the
 * journal after that when they care about later changes alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls_fixture.h"
#include "engine/canvas/button.h"
#include "engine/canvas/localized_text.h"
#include "engine/canvas/text.h"
#include "engine/locale/localization.h"
#include "framework/ui/controls/switchers/ui_switch_targets.h"
#include "framework/ui/controls/switchers/ui_switcher.h"
#include "framework/ui/controls/switchers/ui_switcher_button.h"
#include "framework/ui/controls/switchers/ui_switcher_group.h"

namespace {

using engine::SceneObject;
using orvix::UISwitcher;

// A target that writes down every state it is given.
class RecordingTarget : public orvix::UISwitchTarget {
 public:
  // The base call keeps the state that On() reports; without it the target would record changes
  // but not hold them.
  void SetOn(bool value) override {
    UISwitchTarget::SetOn(value);
    journal->push_back(name + (value ? " on" : " off"));
  }
  std::string name;
  // Must be set before the first SetOn, which dereferences it without a check. A plain switcher
  // already writes its targets on the first frame.
  std::vector<std::string>* journal = nullptr;
};

class SwitchersTest : public controls_test::ControlsTest {
 protected:
  UISwitcher& MakeSwitcher(SceneObject& parent, std::string name, bool on) {
    SceneObject& object = Box(parent, name, {0, 0}, {100, 100});
    return AddSwitcher<UISwitcher>(object, name, on);
  }
  template <typename S>
  S& AddSwitcher(SceneObject& object, const std::string& name, bool on) {
    // The state is written to the field while the component is being added and before the handler
    // below is subscribed, so the initial value leaves no entry in the journal.
    S& switcher = object.AddComponent<S>([on](S& s) { s.on = on; });
    switcher.OnSwitched.Add(
        [this, name](bool value) { journal.push_back(name + (value ? " switched on" : " switched off")); });
    return switcher;
  }
  // Targets are written in the order of these calls, since each one is appended to the switcher's
  // list.
  RecordingTarget& AddTarget(UISwitcher& switcher, std::string name) {
    auto& target = switcher.Owner().AddComponent<RecordingTarget>();
    target.name = std::move(name);
    target.journal = &journal;
    switcher.targets.emplace_back(target);
    return target;
  }

  std::vector<std::string> journal;
};

// The first SetOn(true) gives three entries, both targets and then the event, so a listener finds
// the targets already updated. The second call finds the state unchanged and adds nothing.
TEST_F(SwitchersTest, AChangeWritesEveryTargetInOrderThenRaisesOnceAndTheSameStateIsSilent) {
  UISwitcher& switcher = MakeSwitcher(*canvas, "S", false);
  AddTarget(switcher, "first");
  AddTarget(switcher, "second");
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"first off", "second off"})) << "the start shows the state, silently";
  journal.clear();
  switcher.SetOn(true);
  switcher.SetOn(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"first on", "second on", "S switched on"}));
}

TEST_F(SwitchersTest, ToggleFlipsOnlyWhenSelfOffAllowsItToSwitchOff) {
  struct Case {
    bool selfOff;
    bool on;
    bool after;
    std::vector<std::string> events;
  };
  // Just one of the four combinations blocks the toggle: selfOff false on a switcher that is on.
  // Switching on is allowed whatever selfOff says.
  const Case cases[] = {
      {true, true, false, {"S switched off"}},
      {true, false, true, {"S switched on"}},
      {false, true, true, {}},
      {false, false, true, {"S switched on"}},
  };
  for (const Case& c : cases) {
    UISwitcher& switcher = MakeSwitcher(*canvas, "S", c.on);
    switcher.SetSelfOff(c.selfOff);
    // Anything recorded while the case was set up is dropped, so that the events come from Toggle
    // alone. No frame runs here, so the switcher's start plays no part.
    journal.clear();
    switcher.Toggle();
    std::string what = std::string("selfOff ") + (c.selfOff ? "true" : "false") + ", on " + (c.on ? "true" : "false");
    EXPECT_EQ(switcher.On(), c.after) << what;
    EXPECT_EQ(journal, c.events) << what;
    switcher.Owner().Destroy();
  }
}

TEST_F(SwitchersTest, TargetsShowTheStateByColourSpriteAndText) {
  WriteContent("locale/languages.json", R"({"fallback": "en", "languages": [{"code": "en", "name": "English"}]})");
  WriteContent("locale/en.json", R"({"TXT_SOUND_ON": "Sound on", "TXT_SOUND_OFF": "Sound off"})");
  // The files have to be written before this call reads them, and the terms must be loaded before
  // the first frame shows a text.
  engine::Localization::Get().Load();
  SceneObject& object = Box(*canvas, "S", {0, 0}, {100, 100});
  auto& color = object.AddComponent<orvix::UISwitchColorTarget>();
  auto& sprite = object.AddComponent<orvix::UISwitchImageTarget>([](orvix::UISwitchImageTarget& target) {
    target.on.name = "toggle_on";
    target.off.name = "toggle_off";
  });
  SceneObject& localised = Box(object, "Localised", {0, 0}, {100, 50}, false);
  localised.AddComponent<engine::Text>();
  localised.AddComponent<engine::LocalizedText>();
  SceneObject& plain = Box(object, "Plain", {0, 50}, {100, 50}, false);
  plain.AddComponent<engine::Text>();
  // Both labels get the same two terms. The LocalizedText beside the label decides whether the
  // term is translated: "Sound off" on one, "TXT_SOUND_OFF" on the other.
  auto setTexts = [](orvix::UISwitchTextTarget& target) {
    target.on = "TXT_SOUND_ON";
    target.off = "TXT_SOUND_OFF";
  };
  auto& localisedText = localised.AddComponent<orvix::UISwitchTextTarget>(setTexts);
  auto& plainText = plain.AddComponent<orvix::UISwitchTextTarget>(setTexts);
  // Without an image or a label a target only keeps the state.
  SceneObject& bare = Box(object, "Bare", {0, 0}, {10, 10}, false);
  auto& bareText = bare.AddComponent<orvix::UISwitchTextTarget>(setTexts);
  // Added after the targets so that it can refer to them. Its state is left at the default, off,
  // which the first frame writes to all five.
  auto& switcher = object.AddComponent<UISwitcher>(
      [&](UISwitcher& s) { s.targets = {color, sprite, localisedText, plainText, bareText}; });
  Frame();
  auto* image = object.GetComponent<engine::Image>();
  EXPECT_EQ(image->color.g, 0.f) << "off is red";
  EXPECT_EQ(image->Sprite(), "toggle_off");
  EXPECT_EQ(localised.GetComponent<engine::Text>()->GetText(), "Sound off");
  EXPECT_EQ(plain.GetComponent<engine::Text>()->GetText(), "TXT_SOUND_OFF") << "no localisation shows the term itself";
  switcher.SetOn(true);
  EXPECT_EQ(image->color.g, 1.f);
  EXPECT_EQ(image->Sprite(), "toggle_on");
  EXPECT_EQ(localised.GetComponent<engine::Text>()->GetText(), "Sound on");
  EXPECT_EQ(plain.GetComponent<engine::Text>()->GetText(), "TXT_SOUND_ON");
  // There is no label to read on this object, so the kept state is the proof that the switcher
  // reached the target.
  EXPECT_TRUE(bareText.On());
}

// Two members begin switched on, and the start keeps the first, so only "second switched off" is
// recorded. Toggling the third announces the new member before the old one goes off, so for a
// moment both are on while the handlers run.
TEST_F(SwitchersTest, AGroupKeepsOneMemberOnLikeRadioButtons) {
  SceneObject& group = Box(*canvas, "Group", {0, 0}, {300, 100}, false);
  UISwitcher& first = MakeSwitcher(group, "first", true);
  UISwitcher& second = MakeSwitcher(group, "second", true);
  UISwitcher& third = MakeSwitcher(group, "third", false);
  // The first member on wins; the group's start switches the others off.
  auto& radio = group.AddComponent<orvix::UISwitcherGroup>();
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"second switched off"}));
  EXPECT_EQ(radio.switcherOn.Get(), &first);
  journal.clear();
  third.Toggle();
  EXPECT_EQ(journal, (std::vector<std::string>{"third switched on", "first switched off"}));
  EXPECT_EQ(radio.switcherOn.Get(), &third);
  journal.clear();
  // The member that is on refuses its own toggle, as a switcher with selfOff false does. Otherwise
  // the group would be left with nobody on.
  third.Toggle();
  EXPECT_TRUE(third.On()) << "a member is not switched off by itself";
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(second.On());
}

// The group does not pick a member when all of them are off: switcherOn stays empty until one is
// switched on. The second member's object is inactive, yet it is gathered and its change still
// reaches the group.
TEST_F(SwitchersTest, AGroupAllOffAtStartStaysOffUntilOneIsSwitchedOn) {
  SceneObject& group = Box(*canvas, "Group", {0, 0}, {300, 100}, false);
  UISwitcher& first = MakeSwitcher(group, "first", false);
  UISwitcher& second = MakeSwitcher(group, "second", false);
  second.Owner().SetActive(false);
  auto& radio = group.AddComponent<orvix::UISwitcherGroup>();
  Frame();
  EXPECT_EQ(radio.switchers.size(), 2u) << "inactive members count too";
  EXPECT_FALSE(radio.switcherOn);
  EXPECT_TRUE(journal.empty());
  second.SetOn(true);
  EXPECT_EQ(radio.switcherOn.Get(), &second);
  EXPECT_EQ(journal, (std::vector<std::string>{"second switched on"}));
  EXPECT_FALSE(first.On());
}

TEST_F(SwitchersTest, ASwitcherButtonFlipsOnClickAndLeavesItsTargetsAsSavedUntilThen) {
  SceneObject& object = Box(*canvas, "Button", {100, 100}, {200, 100});
  object.AddComponent<engine::Button>();
  // Setting the field directly gives the target a state that differs from the button's and leaves
  // no journal entry, so a write during the start would be visible.
  auto& target = object.AddComponent<RecordingTarget>([this](RecordingTarget& t) {
    t.name = "target";
    t.journal = &journal;
    t._on = true;
  });
  // The button is off while its target is on. A plain switcher would write "target off" on the
  // first frame; this one leaves the target alone until the first click.
  auto& button = AddSwitcher<orvix::UISwitcherButton>(object, "button", false);
  button.targets.emplace_back(target);
  Frame();
  EXPECT_TRUE(target.On()) << "the saved state stays";
  EXPECT_TRUE(journal.empty());
  // The centre of the button: (100, 100) plus half of its 200 by 100 size.
  Tap({200, 150});
  // The target is told "on" although it was on already, because the switcher compares its own
  // state and not those of its targets.
  EXPECT_EQ(journal, (std::vector<std::string>{"target on", "button switched on"}));
  Tap({200, 150});
  EXPECT_FALSE(button.On());
}

}  // namespace

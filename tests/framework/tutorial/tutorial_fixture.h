/*
 * Builds a playable tutorial scene from JSON and gives tests short ways to tap it and read its
 * state. SetUp stores the widget templates and starts tracking with one recording sink; a test
 * then writes its tutorials, loads the canvas and taps. Taps go through the real canvas input, so
 * overlays and locks that block touches act as they do in play. Results are read from the manager,
 * the saved progress, the completion actions and the sink's journal.
 */
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "framework/data/actions/action_definition.h"
#include "framework/player/core/core_handler.h"
#include "framework/player/player_fixture.h"
#include "framework/player/tutorial/user_tutorial.h"
#include "framework/tracking/recording_vendor.h"
#include "framework/tracking/tracking_manager.h"
#include "framework/tutorial/tutorial_asset.h"
#include "framework/tutorial/tutorial_manager.h"
#include "framework/tutorial/tutorial_records.h"

namespace tutorial_test {

// The widget templates every test tutorial names: a dialog closed by its "Ok" button, and a full-screen instruction
// that types at once.
inline const char* kDialogTemplate = R"({"name": "Dialog",
  "components": [{"type": "RectTransform", "sizeDelta": [400, 300]}, {"type": "Image"},
                 {"type": "UITutorialDialog", "header": "Title", "content": "Body"}],
  "children": [
    {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "Body", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"name": "Ok", "components": [{"type": "RectTransform", "sizeDelta": [100, 50], "anchoredPosition": [0, -100]},
                                  {"type": "Image"}, {"type": "Button", "onClick": [{"target": "..", "method": "Hide"}]}]}]})";

// The root covers the screen with a transparent image and carries the button, while the images of
// the overlay and the box take no raycasts, so a tap on them counts for the root. With
// writingSpeed 0 a test need not wait for the typing.
inline const char* kInstructionTemplate = R"({"name": "Instruction",
  "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                 {"type": "Image", "color": "#00000000"}, {"type": "Button"},
                 {"type": "UITutorialInstruction", "overlay": "Overlay", "instructionText": "Box/Text",
                  "continueText": "Box/Continue", "writingSpeed": 0}],
  "children": [
    {"name": "Overlay", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                        "sizeDelta": [0, 0]}, {"type": "Image", "raycastTarget": false}]},
    {"name": "Box", "components": [{"type": "RectTransform", "sizeDelta": [600, 200], "anchoredPosition": [0, 400]},
                                   {"type": "Image", "raycastTarget": false}],
     "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                  {"name": "Continue", "components": [{"type": "RectTransform"}]}]}]})";

// A 750 x 1334 canvas carrying the manager, two buttons ("Target" at (200, 300), marked for steps 12, 22 and 32, and
// "Other" at (550, 300)), and the tutorial layer over them; the player's saved parts live in a data folder.
class TutorialTest : public player_test::PlayerTest {
 protected:
  // The sink class has to be registered and the config written before Init makes the sinks. The
  // sink's id is 1, which TutorialEvents relies on. The journal is shared by all tests and is
  // cleared first.
  void SetUp() override {
    PlayerTest::SetUp();
    WriteContent("templates/tut/dialog.json", kDialogTemplate);
    WriteContent("templates/tut/instruction.json", kInstructionTemplate);
    orvix::tracking::RegisterTestVendors();
    orvix::tracking::RecordingVendor::Journal().clear();
    WriteContent("GameAssets/ThirdPartyConfig.json",
                 R"({"trackingConfig": {"vendors": [{"id": 1, "className": "RecordingVendor"}]}})");
    orvix::tracking::TrackingManager::Init();
  }

  // A tutorial record with both widget templates; `extra` adds fields.
  static std::string Tutorial(int id, const std::string& extra = "") {
    // For id 2 this gives the name "T2" and the trackingId "t2". The extra fields are JSON members
    // without a leading comma, which is added here.
    return R"({"id": )" + std::to_string(id) + R"(, "name": "T)" + std::to_string(id) + R"(", "trackingId": "t)" +
           std::to_string(id) + R"(", "defaultDialog": "tut/dialog", "defaultInstruction": "tut/instruction")" +
           (extra.empty() ? "" : ", " + extra) + "}";
  }
  // A step of a tutorial that takes its final focus at once; `extra` adds fields. One that is no dialog shows the
  // instruction "Do it".
  static std::string Step(int id, int tutorialId, const std::string& extra = "") {
    // Looks for the lower-case word anywhere in the extra fields, in a key or in a value. A step
    // whose extra text merely mentions it therefore gets no "Do it" instruction.
    const bool dialog = extra.find("dialog") != std::string::npos;
    return R"({"id": )" + std::to_string(id) + R"(, "name": "S)" + std::to_string(id) + R"(", "tutorialId": )" +
           std::to_string(tutorialId) + R"(, "skipZoomIn": true)" + (dialog ? "" : R"(, "instruction": "Do it")") +
           (extra.empty() ? "" : ", " + extra) + "}";
  }
  // Both arguments are the inside of a JSON array: records from Tutorial and Step joined by
  // commas, or an empty text for none.
  void WriteTutorials(const std::string& tutorials, const std::string& steps) {
    WriteContent("GameAssets/TutorialAsset.json", R"({"tutorials": [)" + tutorials + R"(], "steps": [)" + steps + "]}");
  }

  // The extra children are put between "Other" and "Layer", so a text that is not empty has to end
  // with a comma. Standing before the layer, they lie under it like the two buttons. "Lock" comes
  // last and starts inactive.
  void LoadCanvas(const std::string& moreChildren = "") {
    WriteContent("scenes/tutorial.json", std::string(R"({"objects": [{"name": "Canvas",
      "components": [{"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "TutorialManager", "lockTouchMask": "Lock", "container": "Layer", "hand": "Layer/Hand",
         "focus": "Layer/Focus", "skipButton": "Layer/Skip"}],
      "children": [
        {"name": "Target", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [200, 300],
           "sizeDelta": [200, 100]}, {"type": "Image"}, {"type": "Button"},
          {"type": "UITutorialStepFocus", "tutorialStepIds": [{"stepId": 12}, {"stepId": 22}, {"stepId": 32}]}]},
        {"name": "Other", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [550, 300],
           "sizeDelta": [200, 100]}, {"type": "Image"}, {"type": "Button"}]},)") +
                                             moreChildren + R"(
        {"name": "Layer", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                          "sizeDelta": [0, 0]}],
         "children": [
          {"name": "Overlay", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": [0, 0]}, {"type": "CutoutOverlay", "hole": "../Focus", "color": "#000000"}]},
          {"name": "Focus", "components": [{"type": "RectTransform"},
            {"type": "UITutorialFocus", "lockTouchMask": "../FocusLock", "unmaskedNode": "../Overlay"}]},
          {"name": "FocusLock", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": [0, 0]}, {"type": "Image", "color": "#00000000", "raycastTarget": false}]},
          {"name": "Hand", "components": [{"type": "RectTransform", "sizeDelta": [80, 80]}, {"type": "UITutorialHand"}]},
          {"name": "Skip", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
            "anchoredPosition": [-80, -80], "sizeDelta": [120, 80]}, {"type": "Image"}, {"type": "Button"}]}]},
        {"name": "Lock", "active": false, "components": [{"type": "RectTransform", "anchorMin": [0, 0],
          "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Image", "color": "#00000000"}]}]}]})");
    // A failed assertion leaves only this function, not the test that called it. The frame after
    // it lets the new scene run once before the test goes on.
    ASSERT_TRUE(engine::scene::LoadScene("tutorial"));
    Frame();
  }

  // Needs a loaded canvas, since the manager is a component of the scene.
  static orvix::TutorialManager& Manager() { return *orvix::TutorialManager::Ins(); }
  // Paths start below the canvas, as in "Layer/Skip". A missing object throws with its path in the
  // message, so a misspelt name ends the test there rather than as a null pointer.
  static engine::SceneObject& Find(const std::string& path) {
    engine::SceneObject* found = engine::World::Get().FindObject("Canvas/" + path);
    if (!found) throw std::runtime_error("no object " + path);
    return *found;
  }
  // The object has to carry a Button; the component is used without a check.
  static engine::Button& ButtonOf(const std::string& path) { return *Find(path).GetComponent<engine::Button>(); }
  // An object that does not exist counts as not visible instead of throwing, so this also suits
  // widgets that may not have been made yet. An active object under an inactive parent is not
  // visible either.
  static bool Visible(const std::string& path) {
    engine::SceneObject* found = engine::World::Get().FindObject("Canvas/" + path);
    return found && found->ActiveInHierarchy();
  }
  // The step on show, or 0.
  static int Current() { return Manager().currentStep ? Manager().currentStep->id : 0; }
  static std::shared_ptr<orvix::UserTutorial> Progress() { return orvix::UserTutorial::Ins(); }

  // The tolerance of 0.001 on each axis absorbs float rounding in the layout sums.
  static void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
  }
  // A click takes two frames; the third lets a step it closed make way for the next.
  void Tap(glm::vec2 point) {
    // Down and up are both queued before the first frame, at the same point, so they make a click
    // and not a drag.
    engine::CanvasSystem::Get().Input().PointerDown(point);
    engine::CanvasSystem::Get().Input().PointerUp(point);
    Frame(3);
  }
  // Both buttons are anchored to the canvas corner (0, 0), so their anchoredPosition is also the
  // point to tap. Moving a button in LoadCanvas means changing its point here.
  void TapTarget() { Tap({200, 300}); }
  void TapOther() { Tap({550, 300}); }
  // The full-screen instruction, where no button lies.
  void TapInstruction() { Tap({375, 1000}); }

  // Counts the completion actions raised for each tutorial.
  std::vector<int>& Completions() {
    // Listening starts with the first call, so a test has to call this once before the action it
    // wants counted. The flag keeps later calls from adding a second listener, which would enter
    // each completion twice.
    if (!listening_) {
      listening_ = true;
      orvix::CoreHandler::OnGameActionEvent().Add([this](orvix::ActionData action) {
        // Other game actions are passed over; arg1 is the id of the completed tutorial, so a
        // repeated id means a repeated completion.
        if (action.id == orvix::ActionDefinition::kCompleteTutorial) completions_.push_back(action.arg1);
      });
    }
    return completions_;
  }
  // The analytics events the sink got, as "name" or "name step".
  static std::vector<std::string> TutorialEvents() {
    std::vector<std::string> names;
    for (const std::string& line : orvix::tracking::RecordingVendor::Journal()) {
      // Position 0 makes this a test for the beginning of the line, which leaves out inits, logins
      // and other events. "event 1 " is 8 characters long, so the rest starts at the event's name;
      // a sink id of two digits would shift it.
      if (line.rfind("event 1 tutorial", 0) == 0) names.push_back(line.substr(8));
    }
    return names;
  }

 private:
  // Filled by the listener, which holds this fixture's pointer; Completions returns it by
  // reference, so a reference taken early sees later entries.
  std::vector<int> completions_;
  bool listening_ = false;
};

}  // namespace tutorial_test

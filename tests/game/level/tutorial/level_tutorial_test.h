#pragma once

#include <glm/glm.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/value.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/framework_test.h"
#include "framework/player/tutorial/user_tutorial.h"
#include "framework/tutorial/tutorial_manager.h"
#include "framework/tutorial/tutorial_records.h"
#include "game/level/hud/level_hud_test.h"
#include "game/level/tutorial/tutorial_controller.h"
#include "game/state/user_property.h"

namespace tutorial_test {

// A shipped content file, read past the test content set that lies over it.
inline std::string ShippedText(const std::string& path) {
  std::ifstream file(testing_support::ShippedContent() / path);
  if (!file) throw std::runtime_error("no shipped " + path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The tutorial controller of the shipped level scene, as a template for the test canvas named "Canvas".
inline std::string ShippedControllerTemplate() {
  const engine::Value scene = engine::ParseJson(ShippedText("scenes/level.json"));
  for (const engine::Value& object : scene["objects"].AsArray()) {
    if (object["name"].AsString() != "TutorialController") continue;
    std::string text = engine::ToJson(object);
    for (std::size_t at = text.find("\"/UI/"); at != std::string::npos; at = text.find("\"/UI/", at)) {
      text.replace(at, 5, "\"/Canvas/");
    }
    return text;
  }
  throw std::runtime_error("the level scene has no TutorialController");
}

// A real level under the in-level view with the shipped tutorials: the tutorial layer on the canvas, as the level
// scene places it, and the scene's tutorial controller with its triggers, step calls and booster hands.
class LevelTutorialTest : public testing_support::LevelHudTest {
 protected:
  static constexpr int kLevel1 = 1001;
  static constexpr int kLevel2 = 1002;
  static constexpr int kLevel3 = 1003;

  void SetUp() override {
    LevelHudTest::SetUp();
    WriteContent("GameAssets/TutorialAsset.json", ShippedText("GameAssets/TutorialAsset.json"));
    WriteContent("templates/level_test/tutorial_layer.json", R"({"template": "tutorial/layer",
      "overrides": {"Container/Shade": {"active": false}},
      "components": [{"type": "TutorialManager", "lockTouchMask": "TouchLock", "container": "Container",
                      "hand": "Container/Hand", "focus": "Container/Focus", "skipButton": "Container/Skip"}]})");
    WriteContent("templates/level_test/tutorial_controller.json", ShippedControllerTemplate());
    engine::scene::Instantiate("level_test/tutorial_layer", engine::World::Get().FindObject("Canvas"));
    controller_ = engine::scene::Instantiate("level_test/tutorial_controller").GetComponent<game::TutorialController>();
    ASSERT_NE(controller_, nullptr);
    Frame();
  }

  game::TutorialController& Controller() { return *controller_; }
  static orvix::TutorialManager& Tutorials() { return *orvix::TutorialManager::Existing(); }
  static std::shared_ptr<orvix::UserTutorial> Progress() { return orvix::UserTutorial::Ins(); }
  // The step on show, or 0.
  static int Step() {
    const orvix::TutorialManager& manager = Tutorials();
    return manager.IsTutorialPlaying() && manager.currentStep ? manager.currentStep->id : 0;
  }
  static engine::SceneObject& Layer(const std::string& path) {
    engine::SceneObject* found = engine::World::Get().FindObject("Canvas/TutorialLayer/" + path);
    if (!found) throw std::runtime_error("no tutorial layer object " + path);
    return *found;
  }
  static bool LayerShows(const std::string& path) { return Layer(path).ActiveInHierarchy(); }
  // The middle of a canvas object, in window pixels.
  static glm::vec2 OnScreen(const engine::SceneObject& object) {
    const engine::RectTransform* rect = object.GetComponent<engine::RectTransform>();
    return rect->RootCanvas()->CanvasToScreen(rect->WorldRect().Center());
  }
  static glm::vec2 HoleOnScreen() { return OnScreen(Layer("Container/Focus")); }
  // A level of those kinds at that player level, started by its tap a second ago, and then the extra seconds.
  std::vector<game::ItemController*> StartTutorialLevel(int level, const std::vector<int>& kinds,
                                                        float extraSeconds = 1) {
    game::UserProperty::SetLevel(level);
    std::vector<game::ItemController*> laid = StartedLevel(kinds);
    Settle(extraSeconds);
    return laid;
  }

  game::TutorialController* controller_ = nullptr;
};

}  // namespace tutorial_test

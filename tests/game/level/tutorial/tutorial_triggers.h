#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/tutorial/widgets/ui_tutorial_trigger.h"
#include "game/level/tutorial/tutorial_controller.h"

namespace tutorial_test {

// The level tutorials' ids in the controller's order, as the shipped scene names them.
inline const std::vector<int> kShippedIds{1000, 1001, 1002, 1003, 1005, 1007, 1009};

// A tutorial controller with one trigger per id, in that order, and nothing else.
inline game::TutorialController& MakeTutorialController(const std::vector<int>& ids = kShippedIds) {
  engine::SceneObject& object = engine::World::Get().CreateObject("TutorialController");
  std::vector<engine::Handle<orvix::UITutorialTrigger>> triggers;
  for (int id : ids) {
    engine::SceneObject& child = engine::World::Get().CreateObject("Trigger" + std::to_string(id));
    child.SetParent(&object, false);
    triggers.emplace_back(child.AddComponent<orvix::UITutorialTrigger>(
        [id](orvix::UITutorialTrigger& trigger) { trigger.tutorialId = id; }));
  }
  return object.AddComponent<game::TutorialController>(
      [&triggers](game::TutorialController& controller) { controller.triggers = triggers; });
}

}  // namespace tutorial_test

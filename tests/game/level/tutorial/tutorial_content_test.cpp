/*
 * Cross-checks shipped data that is joined by ids and names: the tutorial asset, the level scene's
 * tutorial controller and the locale files. SetUp loads the asset as objects and keeps the
 * controller as parsed JSON, and no level is started. TriggerIds and CallsOf walk that JSON to
 * answer which tutorials the scene triggers and which methods its step hooks call, and the tests
 * compare the answers with the asset.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/scene/scene_loader.h"
#include "framework/tutorial/tutorial_asset.h"
#include "framework/tutorial/tutorial_records.h"
#include "game/game_test.h"
#include "game/level/tutorial/level_tutorial_test.h"

namespace tutorial_test {
namespace {

// The shipped tutorials against the shipped level scene and terms.
class TutorialContentTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Written before Ins() is called, so that the asset comes from the shipped file and not from
    // the test content set.
    WriteContent("GameAssets/TutorialAsset.json", ShippedText("GameAssets/TutorialAsset.json"));
    asset_ = orvix::TutorialAsset::Ins();
    ASSERT_NE(asset_, nullptr);
    controller_ = engine::ParseJson(ShippedControllerTemplate());
  }
  // The tutorial ids of the scene's triggers, in the controller's order.
  std::vector<int> TriggerIds() const {
    std::vector<int> ids;
    // The outer loop runs over the trigger list, which gives the result the controller's order and
    // not that of the children. A path that matches no child adds nothing, so a broken one shows
    // up as a shorter list.
    for (const engine::Value& path : controller_["components"][0u]["triggers"].AsArray()) {
      for (const engine::Value& child : controller_["children"].AsArray()) {
        if (child["name"].AsString() != path.AsString()) continue;
        ids.push_back(static_cast<int>(child["components"][0u]["tutorialId"]["id"].AsInt()));
      }
    }
    return ids;
  }
  // The controller methods the scene's step hooks call on the steps of that tutorial.
  std::set<std::string> CallsOf(int tutorialId) const {
    // A set, so the answer tells that a method is called somewhere in the tutorial, but not by
    // which step or hook, nor how often.
    std::set<std::string> calls;
    for (const engine::Value& component : controller_["components"].AsArray()) {
      if (component["type"].AsString() != "TutorialHandler") continue;
      for (const engine::Value& handler : component["stepHandlers"].AsArray()) {
        std::shared_ptr<orvix::TutorialStep> step =
            asset_->FindStep(static_cast<int>(handler["tutorialStep"]["stepId"].AsInt()));
        // Handlers for a step the asset does not know are passed over, like those of other
        // tutorials.
        if (!step || step->tutorialId != tutorialId) continue;
        for (const char* hook : {"onEnter", "onExit"}) {
          if (const engine::Value* wired = handler.Find(hook)) {
            for (const engine::Value& call : wired->AsArray()) calls.insert(call["method"].AsString());
          }
        }
      }
    }
    return calls;
  }

  orvix::TutorialAsset* asset_ = nullptr;
  engine::Value controller_;
};

TEST_F(TutorialContentTest, SevenTutorialsStandInTheControllersOrderUnderTheirNames) {
  const std::vector<std::string> names{"Tutorial start",   "Tutorial level 1", "Tutorial level 2", "Tutorial level 3",
                                       "Tutorial level 5", "Tutorial level 7", "Tutorial level 9"};
  ASSERT_EQ(asset_->tutorials.size(), names.size());
  const std::vector<int> triggers = TriggerIds();
  // Both sizes are asserted before the loop because it uses one index for the names, the tutorials
  // and the triggers.
  ASSERT_EQ(triggers.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(asset_->tutorials[i]->name, names[i]);
    EXPECT_EQ(asset_->tutorials[i]->id, triggers[i]) << "the trigger at this place names this tutorial";
    EXPECT_FALSE(asset_->FindSteps(triggers[i]).empty());
    EXPECT_NO_THROW(engine::scene::BuildTemplate(asset_->tutorials[i]->defaultDialog.name));
    EXPECT_NO_THROW(engine::scene::BuildTemplate(asset_->tutorials[i]->defaultInstruction.name));
  }
}

TEST_F(TutorialContentTest, EveryLevelTutorialLetsTheTimerGoOnAndComesBackWhenLeftUnfinished) {
  // Starts at 1 to leave out "Tutorial start", which belongs to no level.
  for (std::size_t i = 1; i < asset_->tutorials.size(); ++i) {
    const orvix::TutorialDetail& tutorial = *asset_->tutorials[i];
    SCOPED_TRACE(tutorial.name);
    // The controller holds the timer when it starts a level's lesson, so some step has to call
    // this method to let it go on. The spelling is the method's own and must match the scene.
    EXPECT_TRUE(CallsOf(tutorial.id).contains("ClickOnRemuseGame"));
    EXPECT_TRUE(tutorial.resetOnSkip) << "a lesson dropped with its level is not counted as played";
    EXPECT_EQ(tutorial.dependOnTutorial, -1) << "a lesson waits for nothing but its level";
  }
}

// The hand keeps its turn from one tutorial to the next: a step that turns it must set it upright as it exits.
TEST_F(TutorialContentTest, EveryStepThatTurnsTheHandSetsItUprightAsItExits) {
  int turned = 0;
  for (const engine::Value& component : controller_["components"].AsArray()) {
    if (component["type"].AsString() != "TutorialHandler") continue;
    for (const engine::Value& handler : component["stepHandlers"].AsArray()) {
      SCOPED_TRACE(handler["tutorialStep"]["stepId"].AsInt());
      // Gives the argument of the hook's first turning call, or nothing when the hook is absent or
      // does not turn the hand. That keeps "turns to 0" apart from "does not turn".
      auto turnsIn = [&handler](const char* hook) -> std::optional<double> {
        const engine::Value* wired = handler.Find(hook);
        if (!wired) return std::nullopt;
        for (const engine::Value& call : wired->AsArray()) {
          if (call["method"].AsString() == "SetUIHandRotate") return call["argument"].AsFloat();
        }
        return std::nullopt;
      };
      const std::optional<double> entering = turnsIn("onEnter");
      if (!entering || *entering == 0) continue;
      ++turned;
      // An exit hook without a turning call yields an empty optional, which differs from 0 and
      // fails here too.
      EXPECT_EQ(turnsIn("onExit"), std::optional<double>(0));
    }
  }
  // The count keeps the test from passing on nothing, as it would if the loop found no turning
  // step.
  EXPECT_EQ(turned, 4) << "the four booster lessons point at the foot of the screen from above";
}

TEST_F(TutorialContentTest, EveryInstructionIsATermInEnglishAndFrench) {
  for (const char* language : {"en", "fr"}) {
    SCOPED_TRACE(language);
    const engine::Value terms = engine::ParseJson(ShippedText(std::string("locale/") + language + ".json"));
    for (const auto& step : asset_->steps) {
      SCOPED_TRACE(step->id);
      // rfind with position 0 can match at the very start only, so this is a prefix test.
      ASSERT_EQ(step->instruction.rfind("TXT_", 0), 0u);
      const engine::Value* text = terms.Find(step->instruction);
      ASSERT_NE(text, nullptr);
      EXPECT_FALSE(text->AsString().empty());
    }
  }
}

}  // namespace
}  // namespace tutorial_test

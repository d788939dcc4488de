/*
 * Runs the small components that accompany a lesson on real scene objects and checks what they do
 * to the shared tutorial manager and to object activity. The tests about where the hand points
 * first start tutorial 1005 through StartHintLesson, then send a broker message or call a wave's
 * UpdateHandPos, and read the manager's focused button back through Focused. The remaining tests
 * run no lesson: they build an object, fill its component's fields in the AddComponent callback,
 * and then step frames or raise the controller's event by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "framework/tutorial/widgets/ui_tutorial_instruction.h"
#include "game/level/tutorial/create_focus_wave.h"
#include "game/level/tutorial/level_tutorial_test.h"
#include "game/level/tutorial/tutorial_button_hand.h"
#include "game/level/tutorial/tutorial_intruction_auto_hide.h"
#include "game/level/tutorial/ui_tutorial_step_focus_ext.h"
#include "game/level/tutorial/ui_tutorial_step_trigger.h"

namespace tutorial_test {
namespace {

class TutorialCompanionsTest : public LevelTutorialTest {
 protected:
  // A level without a lesson of its own, under the hint lesson started by hand.
  void StartHintLesson() {
    StartTutorialLevel(4, {1, 1, 2, 2, 3, 3});
    Tutorials().StartTutorial(1005);
    Settle(1);
    // ASSERT_TRUE returns from this helper alone, so on failure the calling test body still goes
    // on.
    ASSERT_TRUE(Tutorials().IsPlaying(1005));
  }
  // A button on the canvas, at that place.
  static engine::SceneObject& MakeButton(const std::string& name, glm::vec2 at) {
    engine::SceneObject& object = engine::World::Get().CreateObject(name);
    object.SetParent(engine::World::Get().FindObject("Canvas"), false);
    object.AddComponent<engine::RectTransform>().Set({0, 0}, {0, 0}, {0.5f, 0.5f}, at, {120, 80});
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>();
    return object;
  }
  static engine::Button* Focused() { return Tutorials().focusedButton.Get(); }
};

TEST_F(TutorialCompanionsTest, EachBoosterHandPointsTheLessonAtItsBooster) {
  StartHintLesson();
  struct Case {
    const char* scope;
    const char* booster;
  };
  // The message and the booster's object are paired by hand because one name does not follow from
  // the other: HandToThrow goes with ThrowOut. The first row looks up
  // Canvas/InGameView/BottomFrame/Freeze/Unlock/Button.
  const Case cases[] = {
      {"HandToFreeze", "Freeze"}, {"HandToShuffle", "Shuffle"}, {"HandToThrow", "ThrowOut"}, {"HandToHint", "Hint"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scope);
    // No frame runs between the message and the checks, so the focus has to change within Notify
    // itself.
    game::GameBroker::Notify({c.scope});
    engine::SceneObject& button =
        testing_support::Find(std::string("Canvas/InGameView/BottomFrame/") + c.booster + "/Unlock/Button");
    EXPECT_EQ(Focused(), button.GetComponent<engine::Button>());
    EXPECT_TRUE(LayerShows("Container/Hand"));
  }
}

TEST_F(TutorialCompanionsTest, AButtonHandPointsAtItsOwnButtonUnlessToldAnother) {
  StartHintLesson();
  engine::SceneObject& own = MakeButton("Own", {200, 900});
  own.AddComponent<game::TutorialButtonHand>();
  game::GameBroker::Notify({"HandToButton"});
  EXPECT_EQ(Focused(), own.GetComponent<engine::Button>());

  engine::SceneObject& other = MakeButton("Other", {550, 900});
  // The target is changed after one message was already answered, so the hand must read buttonRect
  // at the time of each message and not keep the button it found first.
  own.GetComponent<game::TutorialButtonHand>()->buttonRect = other.GetComponent<engine::RectTransform>();
  game::GameBroker::Notify({"HandToButton"});
  EXPECT_EQ(Focused(), other.GetComponent<engine::Button>());
}

TEST_F(TutorialCompanionsTest, AStepFocusMarkerFollowsTheHandCallUntilItsTutorialIsPlayed) {
  StartHintLesson();
  engine::SceneObject& marked = MakeButton("Marked", {200, 900});
  marked.AddComponent<game::UITutorialStepFocusExt>(
      [](game::UITutorialStepFocusExt& marker) { marker.tutorialStepIds = {orvix::TutorialStepId(10051)}; });
  Frame();
  game::CreateFocusWave& wave = engine::World::Get().CreateObject("Wave").AddComponent<game::CreateFocusWave>();
  wave.UpdateHandPos();
  EXPECT_EQ(Focused(), marked.GetComponent<engine::Button>());

  // Moves the focus off the marked button first. Otherwise it would still be focused from the
  // update above, and the check below could not tell an answering marker from a silent one.
  game::GameBroker::Notify({"HandToHint"});
  Progress()->OnTutorialEnd(1005);
  wave.UpdateHandPos();
  EXPECT_NE(Focused(), marked.GetComponent<engine::Button>()) << "a played tutorial's marker no longer answers";
  // The event is static and outlives the marker's lesson, so the marker must take its handler off
  // the list, not merely ignore the call.
  EXPECT_TRUE(game::UITutorialStepFocusExt::onUpdateHandPos().Empty());

  engine::SceneObject& late = MakeButton("Late", {550, 900});
  late.AddComponent<game::UITutorialStepFocusExt>(
      [](game::UITutorialStepFocusExt& marker) { marker.tutorialStepIds = {orvix::TutorialStepId(10051)}; });
  Frame();
  EXPECT_TRUE(game::UITutorialStepFocusExt::onUpdateHandPos().Empty()) << "nor does one made after it was played";
}

TEST_F(TutorialCompanionsTest, AFocusWaveRipplesWhereTheHandIs) {
  // A minimal animator: it rests in Idle until Trigger is set, so finding it in Ripple shows that
  // CreateWave fired the trigger.
  WriteContent("animators/test/wave.json", R"({"parameters": {"Trigger": "trigger"}, "start": "Idle",
    "states": {"Idle": {"transitions": [{"to": "Ripple", "trigger": "Trigger"}]}, "Ripple": {"length": 0.5}}})");
  engine::SceneObject& ripple = engine::World::Get().CreateObject("Ripple");
  engine::Animator& animator =
      ripple.AddComponent<engine::Animator>([](engine::Animator& made) { made.description = "test/wave"; });
  game::CreateFocusWave& wave = engine::World::Get().CreateObject("Wave").AddComponent<game::CreateFocusWave>(
      [&ripple](game::CreateFocusWave& made) {
        made._focusWaveTemplate = ripple;
        made._handLocation = {120, 340, 0};
      });
  Frame();
  wave.CreateWave();
  Frame();
  EXPECT_EQ(ripple.Position(), glm::vec3(120, 340, 0));
  EXPECT_EQ(animator.CurrentState(), "Ripple");
}

TEST_F(TutorialCompanionsTest, AnInstructionThatHidesByItselfCountsAgainFromEachShowing) {
  engine::SceneObject& box = engine::World::Get().CreateObject("Box");
  box.SetParent(engine::World::Get().FindObject("Canvas"), false);
  box.AddComponent<engine::RectTransform>();
  orvix::UITutorialInstruction& instruction = box.AddComponent<orvix::UITutorialInstruction>();
  box.AddComponent<game::TutorialIntructionAutoHide>([&instruction](game::TutorialIntructionAutoHide& hide) {
    hide.uITutorialInstruction = instruction;
    hide.delay = 0.5f;
  });
  // The delay of half a second runs out between the 24th and the 36th frame: the box is still up
  // at the first check and gone at the second.
  Frame(24);
  EXPECT_TRUE(box.ActiveSelf());
  Frame(12);
  EXPECT_FALSE(box.ActiveSelf()) << "half a second after it showed";

  box.SetActive(true);
  Frame(18);
  // Hidden and shown again with no frame between, so the count must restart from the switch
  // itself. A count carried over would stand at 18 + 18 = 36 frames at the next check and have
  // hidden the box; a fresh one stands at 18 there and reaches 36 at the last check.
  box.SetActive(false);
  box.SetActive(true);
  Frame(18);
  EXPECT_TRUE(box.ActiveSelf()) << "a new showing is not cut short by the last one's count";
  Frame(18);
  EXPECT_FALSE(box.ActiveSelf());
}

TEST_F(TutorialCompanionsTest, AStepObjectShowsOnlyForTheLessonsLaterStepsWhileItIsEnabled) {
  engine::SceneObject& node = engine::World::Get().CreateObject("Node");
  engine::SceneObject& holder = engine::World::Get().CreateObject("Holder");
  game::UITutorialStepTrigger& trigger = holder.AddComponent<game::UITutorialStepTrigger>(
      [&node](game::UITutorialStepTrigger& made) { made.activeNode = node; });
  EXPECT_FALSE(node.ActiveSelf()) << "hidden from the start";
  Controller().OnActiveTutorialTrigger.Raise(true);
  EXPECT_TRUE(node.ActiveSelf());
  Controller().OnActiveTutorialTrigger.Raise(false);
  EXPECT_FALSE(node.ActiveSelf());
  // The node is already hidden here, so a trigger that still listened would show it on the raise
  // below.
  trigger.SetEnabled(false);
  Controller().OnActiveTutorialTrigger.Raise(true);
  EXPECT_FALSE(node.ActiveSelf()) << "a disabled trigger does not follow";
}

}  // namespace
}  // namespace tutorial_test

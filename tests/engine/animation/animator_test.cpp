/*
 * Steps animators frame by frame through small JSON descriptions and checks their states, events,
 * tracks and reported faults. A test writes its description as content first, then adds an
 * animator with that name and calls Frame to let time pass. The numbers expected rest on a frame
 * of a sixtieth of a second. Chest and Glow are the components that events and tracks reach by
 * name, so they are registered before a description mentions them.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/animation/register_animation_types.h"
#include "engine/core/load_context.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/tween/object_alpha.h"
#include "logged_errors.h"
#include "scene_fixture.h"

namespace {

using engine::Animator;
using engine::SceneObject;
using engine::World;

class Chest : public engine::Component {
 public:
  // Events name their method as text, so both methods are reflected; Ding also receives the number
  // given as the event's "argument".
  static void Reflect(engine::TypeInfo<Chest>& type) {
    type.Base<engine::Component>().Method("Ding", &Chest::Ding).Method("Done", &Chest::Done);
  }
  void Ding(int times) { dings.push_back(times); }
  void Done() { ++done; }
  std::vector<int> dings;
  int done = 0;
};

class Glow : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<Glow>& type) {
    // This name is what a track addresses as "Glow.intensity".
    type.Base<engine::Component>().Field("intensity", &Glow::intensity);
  }
  float intensity = 0;
};

class Animators : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::RegisterAnimationTypes();
    engine::types::Register<Chest>("Chest");
    engine::types::Register<Glow>("Glow");
    // Tests write different files under one name, such as bad.json, so a description remembered
    // from before must not answer for a new file.
    engine::ForgetAnimatorDescriptions();
  }
  void TearDown() override {
    // The alpha functions of the track test capture a local map by reference. They are removed
    // here, so that no later test calls into a map that is gone.
    engine::SetAlphaAccess({});
    SceneTest::TearDown();
  }

  Animator& Animate(SceneObject& object, std::string description) {
    return object.AddComponent<Animator>([&](Animator& a) { a.description = description; });
  }
};

TEST_F(Animators, TriggerLeadsToAStateWhoseEventsCallMethodsByName) {
  WriteContent("animators/chest.json", R"({
    "parameters": {"Open": "trigger"},
    "states": {
      "Idle": {"loop": true, "length": 1,
               "tracks": [{"path": "Lid", "property": "localPosition", "keys": [[0, [0, 0, 0]], [0.5, [0, 1, 0]], [1, [0, 0, 0]]]}],
               "transitions": [{"to": "Open", "trigger": "Open"}]},
      "Open": {"length": 0.5,
               "tracks": [{"property": "scale", "keys": [[0, 1], [0.5, 2]]}],
               "events": [{"time": 0.5, "method": "Done", "component": "Chest"}, {"time": 0.25, "method": "Ding", "argument": 3}],
               "transitions": [{"to": "Idle", "exitTime": 1}]}
    }})");
  SceneObject& object = World::Get().CreateObject("Box");
  SceneObject& lid = object.AddChild("Lid");
  Animator& animator = Animate(object, "chest");
  // Components after the animator are found all the same: binding waits for the start.
  Chest& chest = object.AddComponent<Chest>();
  // 15 frames put Idle at 0.25 s, halfway between the keys at 0 and 0.5 s, so the lid stands at y
  // 0.5.
  Frame(15);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_NEAR(lid.LocalPosition().y, 0.5f, 0.02f);

  animator.SetTrigger("Open");
  Frame();
  EXPECT_EQ(animator.CurrentState(), "Open");
  // With the frame that entered Open this makes 14 frames, about 0.233 s, just short of the Ding
  // at 0.25 s. The two frames after it reach 0.267 s and pass it.
  Frame(13);
  EXPECT_TRUE(chest.dings.empty());
  Frame(2);
  EXPECT_EQ(chest.dings, std::vector<int>{3});
  // 31 frames in all, about 0.517 s: past both the Done event and the last scale key at 0.5 s.
  Frame(15);
  EXPECT_EQ(chest.done, 1);
  EXPECT_EQ(object.LocalScale(), glm::vec3(2));
  // The clip has ended, so the exit time leads back; the trigger was used up on the way in.
  Frame();
  EXPECT_EQ(animator.CurrentState(), "Idle");
  // Long enough for a second visit to Open to pass its Ding at 0.25 s; a trigger still set would
  // show as another 3 in the list.
  Frame(40);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_EQ(chest.dings, std::vector<int>{3});
}

TEST_F(Animators, ATriggerSetBeforeTheObjectFirstShowsIsKeptForItsStart) {
  WriteContent("animators/frame.json", R"({
    "parameters": {"Show": "trigger"},
    "start": "Hidden",
    "anyState": [{"to": "Shown", "trigger": "Show"}],
    "states": {"Hidden": {"length": 0.1}, "Shown": {"length": 0.1}}})");
  SceneObject& object = World::Get().CreateObject("Frame");
  object.SetActive(false);
  Animator& animator = Animate(object, "frame");
  // Set while the object is inactive, so it has to last until the activation below. Hidden has no
  // transition of its own, which leaves this trigger as the only way to Shown.
  animator.SetTrigger("Show");
  object.SetActive(true);
  Frame(2);
  EXPECT_EQ(animator.CurrentState(), "Shown");
}

TEST_F(Animators, FlagsNumbersAndAnyStateChooseTheWayAndADisabledAnimatorStandsStill) {
  WriteContent("animators/hand.json", R"({
    "parameters": {"Touch": "bool", "Pace": {"type": "float", "default": 0.2}, "Hide": "trigger"},
    "start": "Rest",
    "states": {
      "Gone": {},
      "Rest": {"transitions": [{"to": "Touch", "when": {"Touch": true}}]},
      "Touch": {"transitions": [{"to": "Drag", "when": {"Touch": true, "Pace": {"above": 0.5}}}]},
      "Drag": {"length": 1, "tracks": [{"property": "localPosition", "keys": [[0, [0, 0, 0]], [1, [10, 0, 0]]]}]}
    },
    "anyState": [{"to": "Gone", "trigger": "Hide"}]})");
  SceneObject& hand = World::Get().CreateObject("Hand");
  Animator& animator = Animate(hand, "hand");
  std::vector<std::string> entered;
  // The listener is there before the first frame, yet the list expected at the end begins with
  // Touch: taking up the start state Rest is not reported to it.
  animator.onStateEnter.Add([&](const std::string& state) { entered.push_back(state); });
  Frame(3);
  EXPECT_EQ(animator.CurrentState(), "Rest");
  animator.SetBool("Touch", true);
  // Touch stays the current state however many frames pass, because Pace is still at its default
  // 0.2 and the way to Drag needs more than 0.5.
  Frame(3);
  EXPECT_EQ(animator.CurrentState(), "Touch");
  animator.SetFloat("Pace", 0.8f);
  // The frame that enters Drag also advances its clip, so 30 frames are 0.5 s and x is halfway
  // from 0 to 10. One frame moves x by about 0.167, so being a single frame off would break the
  // tolerance of 0.01.
  Frame(30);
  EXPECT_EQ(animator.CurrentState(), "Drag");
  EXPECT_NEAR(hand.LocalPosition().x, 5, 0.01f);

  animator.SetEnabled(false);
  // Set while the animator is disabled: the trigger must neither act during the next 30 frames nor
  // be lost, and it is taken in the first frame after enabling.
  animator.SetTrigger("Hide");
  Frame(30);
  EXPECT_EQ(animator.CurrentState(), "Drag");
  EXPECT_NEAR(hand.LocalPosition().x, 5, 0.01f);
  animator.SetEnabled(true);
  Frame();
  EXPECT_EQ(animator.CurrentState(), "Gone");
  EXPECT_EQ(entered, (std::vector<std::string>{"Touch", "Drag", "Gone"}));
  // Flags and numbers keep their values through state changes, unlike a trigger, which a
  // transition uses up.
  EXPECT_TRUE(animator.GetBool("Touch"));
  EXPECT_FLOAT_EQ(animator.GetFloat("Pace"), 0.8f);
}

TEST_F(Animators, TracksPoseTurnsFlagsAlphaAndNumberFieldsInRealTime) {
  std::map<const SceneObject*, float> alphas;
  // The animator reaches an object's alpha through these two functions; a map behind them lets the
  // test read what the track wrote.
  engine::SetAlphaAccess({[&](SceneObject& o) -> std::optional<float> { return alphas[&o]; },
                          [&](SceneObject& o, float a) { alphas[&o] = a; }});
  WriteContent("animators/spin.json", R"({"states": {"Spin": {"length": 1, "tracks": [
    {"property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 720, 0]]]},
    {"path": "Star", "property": "active", "keys": [[0, false], [0.5, true]]},
    {"property": "alpha", "ease": "InQuad", "keys": [[0, 0], [1, 1]]},
    {"property": "Glow.intensity", "keys": [[0, 2], [1, 4]]}
  ]}}})");
  SceneObject& object = World::Get().CreateObject("Spinner");
  SceneObject& star = object.AddChild("Star");
  Glow& glow = object.AddComponent<Glow>();
  Animator& animator = Animate(object, "spin");
  animator.realTime = true;
  animator.speed = 2;
  // Scaled time stands still from here, so whatever moves proves that realTime is followed.
  engine::time::SetScale(0);
  Frame(6);  // a fifth of the clip at double speed
  // At 0.2 of the clip the turn is 0.2 * 720 = 144 degrees, the intensity 2 + 0.2 * 2 = 2.4 and
  // the alpha, eased by InQuad, 0.2 * 0.2 = 0.04. The angles themselves have to be interpolated:
  // as orientations 0 and 720 degrees are the same, and nothing would turn.
  glm::vec3 expected = engine::EulerDegreesToQuat({0, 144, 0}) * glm::vec3(0, 0, 1);
  EXPECT_LT(glm::distance(object.Forward(), expected), 1e-3f);
  EXPECT_NEAR(glow.intensity, 2.4f, 1e-3f);
  EXPECT_NEAR(alphas[&object], 0.04f, 1e-3f);
  EXPECT_FALSE(star.ActiveSelf());
  // 18 frames at double speed are 0.6 s of the clip, past the key at 0.5 s that switches the star
  // on.
  Frame(12);
  EXPECT_TRUE(star.ActiveSelf());
  // 30 frames bring the clip to its end at 1 s: two full turns face forward again, and intensity
  // and alpha rest on their last keys.
  Frame(12);
  EXPECT_NEAR(object.Forward().z, 1, 1e-4f);
  EXPECT_FLOAT_EQ(glow.intensity, 4);
  EXPECT_FLOAT_EQ(alphas[&object], 1);
}

TEST_F(Animators, BadFilesAreLoadErrorsNamingTheFileAndThePlace) {
  struct Case {
    const char* file;
    const char* error;
  };
  // Each case pairs a file with a piece of the message it must give. Places are paths into the
  // file with indices from 0, so keys/1 is the second key, whose time 0 comes after 1. The last
  // file lacks its closing brace, so the message names a line instead of a path.
  const Case cases[] = {
      {R"({"states": {"Idle": {"transitions": [{"to": "Nope", "exitTime": 1}]}}})",
       R"(animators/bad.json: /states/Idle/transitions/0/to: unknown state "Nope")"},
      {R"({"states": {"Idle": {"transitions": [{"to": "Idle", "trigger": "Go"}]}}})",
       R"(/states/Idle/transitions/0/trigger: unknown parameter "Go")"},
      {R"({"parameters": {"Go": "bool"}, "states": {"Idle": {"transitions": [{"to": "Idle", "trigger": "Go"}]}}})",
       R"(/states/Idle/transitions/0/trigger: "Go" is not a trigger)"},
      {R"({"states": {"Idle": {"transitions": [{"to": "Idle", "when": {"Fast": true}}]}}})",
       R"(/states/Idle/transitions/0/when/Fast: unknown parameter "Fast")"},
      {R"({"states": {"Idle": {"transitions": [{"to": "Idle"}]}}})",
       "/states/Idle/transitions/0: a transition needs a trigger, a condition or an exit time"},
      {R"({"start": "Run", "states": {"Idle": {}}})", R"(animators/bad.json: /start: unknown state "Run")"},
      {R"({"states": {"Idle": {"tracks": [{"property": "colour", "keys": [[0, 1]]}]}}})",
       R"(/states/Idle/tracks/0/property: unknown property "colour")"},
      {R"({"states": {"Idle": {"tracks": [{"property": "Glow.glare", "keys": [[0, 1]]}]}}})",
       R"(/states/Idle/tracks/0/property: Glow has no field "glare")"},
      {R"({"states": {"Idle": {"tracks": [{"property": "scale", "keys": [[1, 1], [0, 2]]}]}}})",
       "/states/Idle/tracks/0/keys/1: keys must come in time order"},
      {R"({"states": {"Idle": {"events": [{"time": 0, "method": "Boom", "component": "Chest"}]}}})",
       R"(/states/Idle/events/0/component: Chest has no method "Boom")"},
      {R"({"states": {"Idle": {"lenght": 1}}})", R"(/states/Idle/lenght: unknown field "lenght")"},
      {R"({"states": {"Idle": {}})", "animators/bad.json: line 1"},
  };
  for (const Case& c : cases) {
    engine::ForgetAnimatorDescriptions();
    WriteContent("animators/bad.json", c.file);
    try {
      engine::AnimatorDescription::Load("bad");
      // Reached only when the load did not throw, so a bad file that is accepted fails the test.
      ADD_FAILURE() << "loaded " << c.file;
    } catch (const engine::LoadError& error) {
      EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
    }
  }
  EXPECT_THROW(engine::AnimatorDescription::Load("missing"), engine::LoadError);
}

TEST_F(Animators, FaultsFoundOnTheObjectAreLoggedWithTheirPlace) {
  WriteContent("animators/bad.json", R"({"states": {"Idle": {"transitions": [{"to": "Nope", "exitTime": 1}]}}})");
  testing_support::ExpectLoggedError(R"(animators/bad.json: /states/Idle/transitions/0/to: unknown state "Nope")");
  Animate(World::Get().CreateObject("Broken"), "bad");

  // The event names no component, so there is no class to check "Ding" against while loading; the
  // fault shows only on an object where no component has that method. The missing child is
  // likewise a fault of the object, not of the file.
  WriteContent("animators/ping.json", R"({"states": {"Idle": {"events": [{"time": 0, "method": "Ding", "argument": 1}],
    "tracks": [{"path": "Missing", "property": "scale", "keys": [[0, 1]]}]}}})");
  testing_support::ExpectLoggedError(R"(animators/ping.json: /states/Idle/tracks/0: Lonely has no object "Missing")");
  testing_support::ExpectLoggedError(
      R"(animators/ping.json: /states/Idle/events/0: no component of Lonely has a method "Ding")");
  Animator& lonely = Animate(World::Get().CreateObject("Lonely"), "ping");
  // Binding happens when the animator starts, so frames have to pass before the two errors
  // announced above can be logged; the count of 0 then shows that both came.
  Frame(2);
  EXPECT_EQ(testing_support::PendingExpectedErrors(), 0);
  // What could be bound still runs.
  EXPECT_EQ(lonely.CurrentState(), "Idle");
}

}  // namespace

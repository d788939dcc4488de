/*
 * Records the hooks of components as text entries in one shared list and compares that list with
 * the exact order expected. Recorder adds its tag and the hook's name at each call, and the
 * Lifecycle fixture empties the list before a test. Creating and enabling happen inside the call
 * that causes them, while Start, Update and destruction wait for a frame, so the tests look at the
 * list both before and after Frame.
 */
#include <gtest/gtest.h>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "logged_errors.h"
#include "scene_fixture.h"

namespace {

using engine::Component;
using engine::SceneObject;
using engine::World;

// One list for all recorders, so the order between components can be checked as well as the order
// within one.
std::vector<std::string> calls;

class Recorder : public Component {
 public:
  std::string tag = "r";
  bool offInEnable = false;
  bool throwInUpdate = false;

  void OnCreate() override { calls.push_back(tag + ".create"); }
  void OnEnable() override {
    calls.push_back(tag + ".enable");
    // Switches the object off from inside its own enable hook, while the world is still in the
    // middle of activating it.
    if (offInEnable) Owner().SetActive(false);
  }
  void Start() override { calls.push_back(tag + ".start"); }
  void Update() override {
    calls.push_back(tag + ".update");
    // Thrown after the entry is added, so the failing update still leaves its mark in the list.
    if (throwInUpdate) throw std::runtime_error("boom");
  }
  void OnDisable() override { calls.push_back(tag + ".disable"); }
  void OnDestroy() override { calls.push_back(tag + ".destroy"); }
  void OnAppQuit() override { calls.push_back(tag + ".quit"); }
  void OnAppFocus(bool focused) override { calls.push_back(tag + (focused ? ".focus" : ".blur")); }
  void OnAppPause(bool paused) override { calls.push_back(tag + (paused ? ".pause" : ".resume")); }

  // Adds an entry as soon as it is called and then one per frame. The loop has no end of its own;
  // it stops when the engine drops the routine.
  engine::Routine Tick() {
    while (true) {
      calls.push_back(tag + ".tick");
      co_await engine::NextFrame();
    }
  }
};

class Lifecycle : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::types::Register<Component>("Component");
    calls.clear();
  }
  // The tag is set in the callback, which runs before OnCreate; otherwise the first entry would
  // read "r.create" instead of "a.create".
  Recorder& Add(SceneObject& object, std::string tag) {
    return object.AddComponent<Recorder>([&tag](Recorder& r) { r.tag = tag; });
  }
};

TEST_F(Lifecycle, HooksComeInOrderAndStartWaitsForTheNextFrame) {
  SceneObject& object = World::Get().CreateObject("A");
  Add(object, "a");
  EXPECT_EQ(calls, (std::vector<std::string>{"a.create", "a.enable"}));
  Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"a.create", "a.enable", "a.start", "a.update"}));
  calls.clear();
  // Destroy only marks the object. It still gets the update of the coming frame, and its disable
  // and destroy hooks follow when that frame ends.
  object.Destroy();
  EXPECT_TRUE(calls.empty());
  Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"a.update", "a.disable", "a.destroy"}));
}

TEST_F(Lifecycle, ActiveAndEnabledAreSeparateSwitches) {
  SceneObject& parent = World::Get().CreateObject("P");
  SceneObject& child = parent.AddChild("C");
  Recorder& recorder = Add(child, "c");
  Frame();
  calls.clear();
  recorder.SetEnabled(false);
  // The component is already disabled, so switching the parent off and on adds no entries: the
  // object's activity alone does not bring it back.
  parent.SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"c.disable"}));
  recorder.SetEnabled(true);
  EXPECT_EQ(calls.back(), "c.enable");
  EXPECT_TRUE(recorder.IsActiveAndEnabled());
  // The parent's switch changes what holds for the child in the hierarchy but leaves the child's
  // own setting alone.
  parent.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveSelf());
}

TEST_F(Lifecycle, ObjectMaySwitchItselfOffInAHook) {
  SceneObject& object = World::Get().CreateObject("A");
  // Inactive while both components are added, so no hook runs until SetActive(true) below starts
  // them together.
  object.SetActive(false);
  object.AddComponent<Recorder>([](Recorder& r) {
    r.tag = "first";
    r.offInEnable = true;
  });
  Add(object, "second");
  object.SetActive(true);
  // The first component switched the object off before the second one's turn, so the second is not
  // even created.
  EXPECT_EQ(calls, (std::vector<std::string>{"first.create", "first.enable", "first.disable"}));
  EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(Lifecycle, RoutineEndsWithDeactivationNotWithDisable) {
  SceneObject& object = World::Get().CreateObject("A");
  Recorder& recorder = Add(object, "a");
  calls.clear();
  recorder.Tick();
  recorder.SetEnabled(false);
  Frame();
  // One entry from the call itself and one from the frame, although the component was disabled in
  // between.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.tick"), 2);
  // Going inactive ends the routine for good; becoming active again does not resume it, as the
  // three frames without an entry show.
  object.SetActive(false);
  object.SetActive(true);
  calls.clear();
  Frame(3);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.tick"), 0);
}

TEST_F(Lifecycle, ThrowingComponentIsLoggedAndTheFrameGoesOn) {
  testing_support::ExpectLoggedError("on A failed: boom");
  SceneObject& object = World::Get().CreateObject("A");
  // Added before the good one, so the frame meets the failure first and has to carry on past it.
  object.AddComponent<Recorder>([](Recorder& r) { r.throwInUpdate = true; });
  Add(object, "good");
  Frame();
  EXPECT_EQ(calls.back(), "good.update");
}

TEST_F(Lifecycle, FocusAndPauseReachActiveEnabledComponents) {
  Add(World::Get().CreateObject("A"), "a");
  Add(World::Get().CreateObject("B"), "b").SetEnabled(false);
  calls.clear();
  World::Get().SendFocus(false);
  World::Get().SendPause(true);
  World::Get().SendPause(false);
  World::Get().SendFocus(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.blur", "a.pause", "a.resume", "a.focus"}));
}

TEST_F(Lifecycle, QuitReachesEveryoneBeforeAnyDestruction) {
  Add(World::Get().CreateObject("A"), "a");
  Add(World::Get().CreateObject("B"), "b");
  calls.clear();
  World::Get().SendQuit();
  World::Get().Reset();
  // Quit goes out in the order of creation, and only then does Reset take the objects down, the
  // newest first.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.quit", "b.quit", "b.disable", "b.destroy", "a.disable", "a.destroy"}));
}

TEST_F(Lifecycle, HandlesDieAtTheFramesEnd) {
  SceneObject& object = World::Get().CreateObject("A");
  engine::Handle<Recorder> handle(&Add(object, "a"));
  engine::Handle<SceneObject> objectHandle(&object);
  object.Destroy();
  // The object is only marked at this point. After the frame the references are no longer valid,
  // and the handles are what can still be asked.
  EXPECT_TRUE(handle);
  Frame();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(objectHandle);
}

}  // namespace

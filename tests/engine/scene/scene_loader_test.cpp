/*
 * Writes small scenes and templates as JSON, loads them and checks the resulting objects,
 * references, wired events and error messages. Label and Panel list their fields and methods by
 * name in Reflect, and the loader can set or call only what is listed there. SetUp registers both
 * types and writes the panel template, whose references and wired calls the tests then override,
 * clone or raise.
 */
#include "engine/scene/scene_loader.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "logged_errors.h"
#include "scene_fixture.h"

namespace {

using engine::Component;
using engine::Handle;
using engine::SceneObject;
using engine::TypeInfo;
using engine::World;

class Label : public Component {
 public:
  static void Reflect(TypeInfo<Label>& type) {
    type.Base<Component>().Field("text", &Label::text).Field("size", &Label::size).Method("SetText", &Label::SetText);
  }
  void SetText(std::string value) { text = std::move(value); }
  std::string text;
  float size = 10;
  // Not listed in Reflect, so content cannot set it. It keeps the text as it was when OnCreate
  // ran, which shows whether the fields were filled by then.
  std::string textAtCreate;
  void OnCreate() override { textAtCreate = text; }
};

class Panel : public Component {
 public:
  static void Reflect(TypeInfo<Panel>& type) {
    type.Base<Component>()
        .Field("title", &Panel::title)
        .Field("self", &Panel::self)
        .Field("labels", &Panel::labels)
        .Field("onOpen", &Panel::onOpen)
        .Method("Close", &Panel::Close)
        .Method("Close", &Panel::CloseTimes)
        .Method("Break", &Panel::Break);
  }
  void Close() { ++closed; }
  // Listed under the name "Close" like the form without a parameter; whether a wired call has an
  // argument decides which one runs.
  void CloseTimes(int times) { closed += times; }
  void Break() { throw std::runtime_error("broken on purpose"); }
  Handle<Label> title;
  Handle<SceneObject> self;
  std::vector<Handle<Label>> labels;
  engine::WiredEvent<> onOpen;
  // Counts the calls: Close adds 1 and CloseTimes adds its argument, so the sum tells which forms
  // have run.
  int closed = 0;
};

class SceneFiles : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::types::Register<Component>("Component");
    engine::types::Register<Label>("Label");
    engine::types::Register<Panel>("Panel");
    // Templates remembered from an earlier test must not stand in for the file written next.
    engine::scene::ForgetTemplates();
    WriteContent("templates/panel.json", R"({
      "name": "Panel",
      "components": [{"type": "Panel", "title": "Title", "self": ".", "labels": ["Title"],
                      "onOpen": [{"target": "^", "method": "Close"}, {"target": "Title", "method": "SetText", "argument": "opened"}]}],
      "children": [{"name": "Title", "components": [{"type": "Label", "text": "Hello", "size": 20}]}]
    })");
  }
};

TEST_F(SceneFiles, TemplatesWithOverridesResolveReferencesBeforeCreate) {
  // An override key names an object by its path, or a component when the path ends in its class:
  // "Title" switches the child off and gives it a child, "Title/Label" changes its label.
  // "/Shop/Title" starts from the top of the scene, so Other can refer to a label in another
  // object's tree.
  WriteContent("scenes/home.json", R"({"objects": [
    {"template": "panel", "name": "Shop", "position": [1, 2, 3],
     "overrides": {"Title/Label": {"text": "Shop"}, "Title": {"active": false,
                   "children": [{"name": "Extra", "components": [{"type": "Label", "text": "added"}]}]}}},
    {"name": "Other", "components": [{"type": "Panel", "title": "/Shop/Title"}]}
  ]})");
  ASSERT_TRUE(engine::scene::LoadScene("home"));
  SceneObject* shop = World::Get().FindObject("Shop");
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->LocalPosition(), glm::vec3(1, 2, 3));
  Panel* panel = shop->GetComponent<Panel>();
  ASSERT_TRUE(panel->title);
  EXPECT_EQ(panel->title->text, "Shop");
  // The "." in the template means the object that holds the component, here the one the scene
  // renamed to Shop.
  EXPECT_EQ(panel->self.Get(), shop);
  EXPECT_FALSE(shop->Find("Title")->ActiveSelf());
  EXPECT_EQ(shop->Find("Title/Extra")->GetComponent<Label>()->text, "added");
  EXPECT_EQ(World::Get().FindObject("Other")->GetComponent<Panel>()->title.Get(), panel->title.Get());
  // The title was loaded inactive, so its OnCreate runs only now. It sees "Shop" and not the
  // template's "Hello", because the override was applied before any create hook.
  shop->Find("Title")->SetActive(true);
  EXPECT_EQ(panel->title->textAtCreate, "Shop");

  // Raises the two calls wired in the template: Close on the panel itself and SetText on its
  // title.
  panel->onOpen.Raise();
  EXPECT_EQ(panel->closed, 1);
  EXPECT_EQ(panel->title->text, "opened");
}

TEST_F(SceneFiles, AnOverrideOfAListOfReferencesOrCallsReplacesTheTemplatesOwn) {
  WriteContent("scenes/home.json", R"({"objects": [
    {"template": "panel", "name": "Long", "overrides": {"Panel": {"labels": ["Title", "Title", "Title", "Title", "Title"]}}},
    {"template": "panel", "name": "Empty", "overrides": {"Panel": {"labels": [], "onOpen": []}}},
    {"template": "panel", "name": "One", "overrides": {"Panel": {"onOpen": [{"target": ".", "method": "Close", "argument": 3}]}}}
  ]})");
  ASSERT_TRUE(engine::scene::LoadScene("home"));
  Panel* longer = World::Get().FindObject("Long")->GetComponent<Panel>();
  // Five and not six: the override's list takes the place of the template's single entry instead
  // of being added to it.
  ASSERT_EQ(longer->labels.size(), 5u);
  for (const Handle<Label>& label : longer->labels) EXPECT_EQ(label.Get(), longer->title.Get());
  Panel* empty = World::Get().FindObject("Empty")->GetComponent<Panel>();
  EXPECT_TRUE(empty->labels.empty());
  empty->onOpen.Raise();
  EXPECT_EQ(empty->closed, 0);
  Panel* one = World::Get().FindObject("One")->GetComponent<Panel>();
  one->onOpen.Raise();
  // One call with the argument 3. Had the template's calls stayed, the count would be 4 and the
  // title would read "opened".
  EXPECT_EQ(one->closed, 3);
  EXPECT_EQ(one->title->text, "Hello");
}

TEST_F(SceneFiles, ContentFaultsGiveOneErrorNamingFileAndPlace) {
  struct Case {
    const char* scene;
    const char* message;
  };
  // Each case pairs a faulty scene with the error it must give, which names the file or the path
  // within it. The first text breaks off after 26 characters, so its error points at column 27,
  // just past the end.
  const Case cases[] = {
      {R"({"objects": [{"name": "A",})", "scenes/bad.json: line 1, column 27"},
      {R"({"objects": [{"components": [{"type": "Lable"}]}]})",
       "scenes/bad.json: /objects/0/components/0: unknown component class \"Lable\""},
      {R"({"objects": [{"components": [{"type": "Label", "txt": "x"}]}]})",
       "scenes/bad.json: /objects/0/components/0: Label has no field \"txt\""},
      {R"({"objects": [{"components": [{"type": "Panel", "title": "Nope"}]}]})",
       "scenes/bad.json: /objects/0/components/0/title: no object at \"Nope\""},
      {R"({"objects": [{"components": [{"type": "Panel", "onOpen": [{"target": ".", "method": "Open"}]}]}]})",
       "/objects/0/components/0/onOpen/0: no method \"Open\""},
      {R"({"objects": [{"template": "panel", "overrides": {"Title/Label": {"size": "big"}}}]})",
       "/objects/0/overrides/Title/Label/size: expected a number"},
      {R"({"objects": [{"template": "missing"}]})", "templates/missing.json: no such content file"},
  };
  for (const Case& c : cases) {
    WriteContent("scenes/bad.json", c.scene);
    // Announced before loading; the zero pending afterwards shows that this very load logged it
    // and not a later case.
    testing_support::ExpectLoggedError(c.message);
    EXPECT_FALSE(engine::scene::LoadScene("bad")) << c.scene;
    EXPECT_EQ(testing_support::PendingExpectedErrors(), 0) << c.message;
  }
}

TEST_F(SceneFiles, CloneRemapsReferencesAndWiredEventsInsideTheCopy) {
  SceneObject& original = engine::scene::Instantiate("panel");
  // Changed after the template was built, so the copy can only get this scale from the live object
  // and not from the file.
  original.SetLocalScale(glm::vec3(2));
  SceneObject& copy = engine::scene::Clone(original, nullptr);
  Panel* panel = copy.GetComponent<Panel>();
  EXPECT_NE(panel, original.GetComponent<Panel>());
  // The reference points to the copy's own title. Left as it was, it would lead back into the
  // original.
  EXPECT_EQ(panel->title.Get(), copy.Find("Title")->GetComponent<Label>());
  EXPECT_EQ(panel->self.Get(), &copy);
  EXPECT_EQ(copy.LocalScale(), glm::vec3(2));
  // The wired targets moved along too: the copy's counter goes to 1 while the original's stays at
  // 0.
  panel->onOpen.Raise();
  EXPECT_EQ(panel->closed, 1);
  EXPECT_EQ(original.GetComponent<Panel>()->closed, 0);
  EXPECT_EQ(copy.Find("Title")->GetComponent<Label>()->text, "opened");
}

TEST_F(SceneFiles, ASceneChangeAskedByAHookWaitsForTheFramesEnd) {
  WriteContent("scenes/first.json", R"({"objects": [{"name": "Door", "components": [{"type": "Panel",
    "onOpen": [{"target": ".", "method": "Close"}]}]}]})");
  WriteContent("scenes/second.json", R"({"objects": [{"name": "Room"}]})");
  ASSERT_TRUE(engine::scene::LoadScene("first"));
  Panel* door = World::Get().FindObject("Door")->GetComponent<Panel>();
  // Joins the Close wired in the file, so one Raise closes the door twice, once from the file and
  // once from here.
  door->onOpen.Add([door] {
    engine::scene::LoadScene("second");
    door->Close();  // still alive: the old scene stays until the frame ends
  });
  // The steps of a frame are called one by one instead of through Frame, so the world can be
  // checked after the hook but before the frame's end.
  World::Get().RunStarts();
  door->onOpen.Raise();
  EXPECT_EQ(door->closed, 2);
  EXPECT_TRUE(World::Get().FindObject("Door"));
  // This is where the requested change happens: Door goes and Room takes its place.
  World::Get().FinishFrame();
  EXPECT_FALSE(World::Get().FindObject("Door"));
  EXPECT_TRUE(World::Get().FindObject("Room"));
}

TEST_F(SceneFiles, AWiredCallThatThrowsIsLoggedAndTheOthersStillRun) {
  testing_support::ExpectLoggedError("broken on purpose");
  // The failing call is listed first, so Close counts only if the event goes on after the
  // exception.
  WriteContent("scenes/wired.json", R"({"objects": [{"name": "P", "components": [{"type": "Panel",
    "onOpen": [{"target": ".", "method": "Break"}, {"target": ".", "method": "Close"}]}]}]})");
  ASSERT_TRUE(engine::scene::LoadScene("wired"));
  Panel* panel = World::Get().FindObject("P")->GetComponent<Panel>();
  panel->onOpen.Raise();
  EXPECT_EQ(panel->closed, 1);
}

TEST_F(SceneFiles, AWiredArgumentPicksTheFormOfAMethodThatTakesOne) {
  WriteContent("scenes/wired.json", R"({"objects": [{"name": "P", "components": [{"type": "Panel",
    "onOpen": [{"target": ".", "method": "Close"}, {"target": ".", "method": "Close", "argument": 10}]}]}]})");
  ASSERT_TRUE(engine::scene::LoadScene("wired"));
  Panel* panel = World::Get().FindObject("P")->GetComponent<Panel>();
  panel->onOpen.Raise();
  // The call without an argument adds 1 and the one with 10 adds 10.
  EXPECT_EQ(panel->closed, 11);
  const std::any two[] = {2};
  // Called from code, the same choice of form applies: one argument, 2, takes the count from 11 to
  // 13.
  engine::InvokeMethod(*panel, "Close", two);
  EXPECT_EQ(panel->closed, 13);
}

}  // namespace

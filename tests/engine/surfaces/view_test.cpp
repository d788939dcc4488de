/*
 * Loads small scenes from JSON and drives views and a drawer through showing and hiding, checking
 * the state, position and active flag of their objects. Events sent by name go through a
 * ViewGraph, whose routes show a view or send another event. A PhaseLog beside each surface writes
 * what it goes through to the shared journal, which the tests read whole, by prefix or by its last
 * entry. Checks made straight after a send see what happens at once; those after Frame() see how
 * far the animation has come.
 */
#include "engine/surfaces/view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_loader.h"
#include "engine/surfaces/drawer.h"
#include "engine/surfaces/drawers.h"
#include "engine/surfaces/ui_events.h"
#include "engine/surfaces/views.h"
#include "surface_journal.h"

namespace {

using engine::SceneObject;
using engine::SurfaceState;
using engine::UIEvents;
using engine::View;
using engine::Views;
using surfaces_testing::journal;
using Journal = std::vector<std::string>;

class ViewTest : public canvas_testing::CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    // Has to come before LoadScene, since the scenes name PhaseLog as a component type. It also
    // empties the journal, which outlives a single test.
    surfaces_testing::RegisterPhaseLog();
  }

  // The path must exist, as the result is dereferenced at once. Inactive objects are found too,
  // which the checks for deactivated views rely on.
  static SceneObject& Object(const char* path) { return *engine::World::Get().FindObject(path); }
  static glm::vec2 Position(const char* path) {
    return Object(path).GetComponent<engine::RectTransform>()->AnchoredPosition();
  }
  // Picks the matching entries in journal order: "MainView show" finds show-start and show-finish
  // but leaves out the object's own hooks and its hide phases.
  static Journal Entries(std::string_view prefix) {
    Journal entries;
    std::ranges::copy_if(journal, std::back_inserter(entries),
                         [prefix](const auto& e) { return e.starts_with(prefix); });
    return entries;
  }
};

TEST_F(ViewTest, NamedEventsSwitchViewsThroughTheGraphAndHiddenViewsAreDeactivated) {
  WriteContent("scenes/views.json", R"({"objects": [
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
      {"type": "ViewGraph", "routes": [
        {"on": "GoToMain", "show": "MainView"},
        {"on": "GoToInGame", "show": "InGameView"},
        {"on": "BackToMain", "from": "InGameView", "send": "ChangeToMain"},
        {"on": "BackToMain", "show": "MainView", "hide": ["LoadingView"], "instant": true}]}],
     "children": [
      {"name": "LoadingView", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
         "sizeDelta": [0, 0]}, {"type": "CanvasGroup"}, {"type": "View"}, {"type": "PhaseLog"}]},
      {"name": "MainView", "active": false, "components": [{"type": "RectTransform", "anchorMin": [0, 0],
         "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "CanvasGroup"}, {"type": "View"}, {"type": "PhaseLog"}]},
      {"name": "InGameView", "active": false, "components": [{"type": "RectTransform", "anchorMin": [0, 0],
         "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "View", "animation": "Slide", "edge": "Right"},
         {"type": "PhaseLog"}]},
      {"name": "Curtain", "components": [{"type": "PhaseLog"}, {"type": "UIEventListener", "eventName": "ChangeToMain",
         "onEvent": [{"target": ".", "method": "Note", "argument": "heard"}]}]}]}
  ]})");
  ASSERT_TRUE(engine::scene::LoadScene("views"));
  Frame();
  // A view that is active in the scene counts as shown from the start: one frame is enough for
  // both phases, and it becomes the current view.
  EXPECT_EQ(Entries("LoadingView show"), (Journal{"LoadingView show-start", "LoadingView show-finish"}));
  EXPECT_EQ(Views::Current(), Views::Find("LoadingView"));

  UIEvents::Send("GoToMain");
  // The switch itself happens inside Send: before any frame has run, the new view is current and
  // active, and the old one is on its way out.
  EXPECT_EQ(Views::Current(), Views::Find("MainView"));
  EXPECT_TRUE(Object("Canvas/MainView").ActiveSelf());
  EXPECT_EQ(Views::Find("LoadingView")->State(), SurfaceState::Hiding);
  Frame(20);
  EXPECT_FALSE(Object("Canvas/LoadingView").ActiveSelf());
  EXPECT_EQ(Views::Find("MainView")->State(), SurfaceState::Shown);
  EXPECT_EQ(Entries("MainView show"), (Journal{"MainView show-start", "MainView show-finish"}));

  // The level slides in from beyond the right edge of the 750-wide canvas.
  UIEvents::Send("GoToInGame");
  // The view is stretched over the whole canvas, so its resting x is 0 and one canvas width to the
  // right puts it just out of sight.
  EXPECT_FLOAT_EQ(Position("Canvas/InGameView").x, 750);
  Frame(20);
  EXPECT_FLOAT_EQ(Position("Canvas/InGameView").x, 0);
  // The route names no view to hide; showing the level was enough to send the main view away.
  EXPECT_FALSE(Object("Canvas/MainView").ActiveSelf());

  // The first route that fits wins: from the level, going back only asks for the curtain.
  UIEvents::Send("BackToMain");
  // The curtain writes this within Send, through its own listener for ChangeToMain, so no frame is
  // needed.
  EXPECT_EQ(journal.back(), "Curtain heard");
  EXPECT_EQ(Views::Current(), Views::Find("InGameView"));
  UIEvents::Send("GoToMain");
  Frame(20);
  EXPECT_FALSE(Object("Canvas/InGameView").ActiveSelf());
  std::size_t entries = journal.size();
  // Now the main view is current, so the route limited to InGameView is passed over and the next
  // one fits. Its view is shown and the one it hides is already hidden, so the journal does not
  // grow.
  UIEvents::Send("BackToMain");
  EXPECT_EQ(journal.size(), entries);  // the home view is already shown: no phases, and no curtain
  EXPECT_EQ(Views::Current(), Views::Find("MainView"));
}

TEST_F(ViewTest, DrawerSlidesInFromItsEdgeAndIsDeactivatedOnceHidden) {
  WriteContent("scenes/drawer.json", R"({"objects": [
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
      {"name": "Quests", "active": false, "components": [{"type": "RectTransform", "anchorMin": [0, 0],
         "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [20, 500], "sizeDelta": [300, 200]},
         {"type": "Drawer", "edge": "Left", "seconds": 0.3}, {"type": "PhaseLog"}]}]}
  ]})");
  ASSERT_TRUE(engine::scene::LoadScene("drawer"));
  Frame();
  EXPECT_EQ(engine::Drawers::Find("Missing"), nullptr);

  engine::Drawer* drawer = engine::Drawers::Show("Quests");
  ASSERT_TRUE(drawer);
  // The drawer is inactive in the scene, so its create and enable hooks run only now, when Show()
  // activates it.
  EXPECT_EQ(journal, (Journal{"Quests create", "Quests enable", "Quests show-start"}));
  // With its pivot at the left, a 300-wide drawer at -300 ends exactly at the canvas edge.
  EXPECT_FLOAT_EQ(Position("Canvas/Quests").x, -300);
  // 0.3 s is 18 frames at 60 a second; 25 leave some room.
  Frame(25);
  EXPECT_EQ(journal.back(), "Quests show-finish");
  // It comes to rest where the scene placed it, not at the edge itself.
  EXPECT_EQ(Position("Canvas/Quests"), glm::vec2(20, 500));

  drawer->Hide();
  // Partway out: the drawer has crossed the edge but must stay active, or the rest of the slide
  // would not be seen.
  Frame(10);
  EXPECT_LT(Position("Canvas/Quests").x, 0);
  EXPECT_TRUE(Object("Canvas/Quests").ActiveSelf());
  Frame(15);
  EXPECT_EQ(journal.back(), "Quests hide-finish");
  EXPECT_FALSE(Object("Canvas/Quests").ActiveSelf());
}

}  // namespace

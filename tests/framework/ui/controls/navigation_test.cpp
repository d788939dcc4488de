/*
 * Sends named UI events and checks how tabs, buttons and scroll rows answer them. The fixture
 * defines events and a navigation by id: a listener turns its id into an event name and reacts
 * when that name is sent, while a trigger starts from a navigation whose path leads to the event.
 * The journal keeps clicks, notices and events in the order they arrive. Tests run a frame after
 * building their objects, and before sending, so that the listeners are ready.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/scroll_view.h"
#include "engine/surfaces/button_category.h"
#include "engine/surfaces/ui_events.h"
#include "framework/data/definitions/game_definition_asset.h"
#include "framework/ui/controls/layout/deferred_size_fitter.h"
#include "framework/ui/controls/navigation/navigation_listener.h"
#include "framework/ui/controls/navigation/navigation_listeners.h"
#include "framework/ui/controls/navigation/navigation_scroll_handler.h"
#include "framework/ui/controls/navigation/ui_navigation_trigger.h"
#include "tabs_fixture.h"

namespace {

using engine::SceneObject;

// Grows its rectangle by 10 units a frame for as many frames as it is given.
class Grower : public engine::Component {
 public:
  void Update() override {
    // The count runs down to zero and then the size stays still, so 5 frames take a row from 200
    // to 250.
    if (frames <= 0) return;
    --frames;
    auto* rect = GetComponent<engine::RectTransform>();
    // Axis 1 is the vertical one.
    rect->SetSizeWithCurrentAnchors(1, rect->Size().y + 10);
  }
  int frames = 0;
};

class NavigationTest : public controls_test::TabsTest {
 protected:
  void SetUp() override {
    TabsTest::SetUp();
    WriteContent("GameAssets/GameDefinitionAsset.json", R"({"events": [
      {"id": 7001, "name": "GoToTabPage1"}, {"id": 7002, "name": "FocusRow3"}, {"id": 7003, "name": "PressPlay"}]})");
    // The ids form a chain: navigation 8001 has one path, the path names event 7001, and that
    // event is GoToTabPage1.
    WriteContent("GameAssets/NavigationAsset.json", R"({"navigationDatas": [{"id": 8001, "name": "To page 1",
      "paths": [{"id": 8101, "name": "Tab", "gameEventId": 7001, "delayTime": 0}]}]})");
    engine::ButtonCategory::AnyClick().Add(
        [this](const engine::ButtonClick& click) { journal.push_back("notice " + click.name); }, token);
    engine::UIEvents::ListenAll(
        [this](const std::string& name) {
          // This listener hears each event sent, including the navigation events themselves, so it
          // keeps just the one that the button categories send.
          if (name == "Clicked") journal.push_back("event Clicked");
        },
        token);
  }
  // A full click leaves three entries: a notice from the category, the event "Clicked" and the
  // button's own listener. The name is captured by value because the listener outlives this call.
  engine::Button& CategorisedButton(const std::string& name, glm::vec2 at) {
    SceneObject& object = Box(*canvas, name, at, {100, 100});
    auto& button = object.AddComponent<engine::Button>();
    object.AddComponent<engine::ButtonCategory>([](engine::ButtonCategory& c) { c.events = {"Clicked"}; });
    button.onClick.Add([this, name] { journal.push_back("listener " + name); });
    return button;
  }

  std::vector<std::string> journal;
  // The app-wide events outlive a test; their listeners here go with it.
  std::shared_ptr<int> token = std::make_shared<int>(0);
};

TEST_F(NavigationTest, ListenersOfOneEventEachReactInTheirOwnWay) {
  Built tabs = BuildTabs<orvix::UITab>({"Page0", "Page1"});
  tabs.items[1]->Owner().AddComponent<orvix::NavigationTabItem>([&](orvix::NavigationTabItem& listener) {
    listener.navigationPathId = 7001;
    listener.tabItem = tabs.items[1];
  });
  engine::Button& full = CategorisedButton("Full", {0, 0});
  full.Owner().AddComponent<orvix::NavigationButtonListener>([&](orvix::NavigationButtonListener& listener) {
    listener.navigationPathId = 7001;
    listener.button = full;
  });
  engine::Button& quiet = CategorisedButton("Quiet", {200, 0});
  quiet.Owner().AddComponent<orvix::NavigationButton>([&](orvix::NavigationButton& listener) {
    listener.navigationPathId = 7001;
    listener.button = quiet;
  });
  Frame();
  // Drops anything recorded while the objects were being set up.
  journal.clear();
  engine::UIEvents::Send("GoToTabPage1");
  EXPECT_EQ(bar->CurrTabIndex(), 1);
  // The full button goes through its category, so the event and the notice come before its own
  // listener. The quiet one raises its own listener and nothing else.
  EXPECT_EQ(journal, (std::vector<std::string>{"event Clicked", "notice Full", "listener Full", "listener Quiet"}));
  journal.clear();
  // The quiet button covers x from 200 to 300, so this is its middle.
  Tap({250, 50});
  EXPECT_EQ(journal, (std::vector<std::string>{"listener Quiet", "event Clicked", "notice Quiet"}))
      << "a real click of the quiet button still tells everything";
}

TEST_F(NavigationTest, AnInactiveListenerMissesItsEventAndAnUnknownIdStaysSilent) {
  Built tabs = BuildTabs<orvix::UITab>({"Page0", "Page1"});
  auto& listener = tabs.items[1]->Owner().AddComponent<orvix::NavigationTabItem>([&](orvix::NavigationTabItem& l) {
    l.navigationPathId = 7001;
    l.tabItem = tabs.items[1];
  });
  auto& unknown = tabs.items[0]->Owner().AddComponent<orvix::NavigationTabItem>([&](orvix::NavigationTabItem& l) {
    l.navigationPathId = 7999;
    l.tabItem = tabs.items[0];
  });
  Frame();
  EXPECT_EQ(listener.GetGameEvent()->name, "GoToTabPage1");
  EXPECT_EQ(unknown.GetGameEvent(), nullptr);
  listener.Owner().SetActive(false);
  engine::UIEvents::Send("GoToTabPage1");
  // An event sent while the listener is inactive is lost; it is not kept for later.
  EXPECT_EQ(bar->CurrTabIndex(), 0);
  listener.Owner().SetActive(true);
  engine::UIEvents::Send("gototabpage1");
  EXPECT_EQ(bar->CurrTabIndex(), 0) << "names match exactly";
  // The listener was switched on again without a frame in between, so it must hear events from
  // that moment.
  engine::UIEvents::Send("GoToTabPage1");
  EXPECT_EQ(bar->CurrTabIndex(), 1);
}

TEST_F(NavigationTest, ATriggerPlaysItsNavigationAndAZeroIdDoesNothing) {
  Built tabs = BuildTabs<orvix::UITab>({"Page0", "Page1"});
  tabs.items[1]->Owner().AddComponent<orvix::NavigationTabItem>([&](orvix::NavigationTabItem& l) {
    l.navigationPathId = 7001;
    l.tabItem = tabs.items[1];
  });
  SceneObject& object = Box(*canvas, "Go", {0, 0}, {100, 100});
  auto& button = object.AddComponent<engine::Button>();
  auto& trigger = object.AddComponent<orvix::UINavigationTrigger>(
      [&](orvix::UINavigationTrigger& t) { t.navigationButton = button; });
  Frame();
  // No navigation has been chosen yet, so the id is still zero and the click is without effect.
  Tap({50, 50});
  Frame(2);
  EXPECT_EQ(bar->CurrTabIndex(), 0);
  // The id is set after the component has started, so it has to be read at the time of the click.
  trigger.navigationId = 8001;
  Tap({50, 50});
  Frame(2);
  EXPECT_EQ(bar->CurrTabIndex(), 1);
}

TEST_F(NavigationTest, AFocusWaitsForTheRowsSizeToSettleThenScrollsToItInHalfASecond) {
  // The viewport's origin is its pivot: the top middle, where the content's pivot rests.
  SceneObject& view = canvas->AddChild("List");
  view.AddComponent<engine::RectTransform>().Set({0, 0}, {0, 0}, {0.5f, 1}, {375, 600}, {750, 600});
  view.AddComponent<engine::Image>();
  SceneObject& content = view.AddChild("Rows");
  content.AddComponent<engine::RectTransform>().Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
  std::vector<orvix::NavigationScrollFocusItem*> items;
  for (int i = 0; i < 5; ++i) {
    SceneObject& row = content.AddChild("Row" + std::to_string(i));
    // Each row is 200 high and starts 200 below the one before, so row 3 begins at 600 and the
    // five fill the content's 1000.
    row.AddComponent<engine::RectTransform>().Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -200.f * i}, {0, 200});
    // One row gets a real id; the zero given to the others matches no event.
    items.push_back(&row.AddComponent<orvix::NavigationScrollFocusItem>(
        [i](orvix::NavigationScrollFocusItem& item) { item.navigationPathId = i == 3 ? 7002 : 0; }));
  }
  auto& scroll = view.AddComponent<engine::ScrollView>([&content](engine::ScrollView& s) {
    s.content = content.GetComponent<engine::RectTransform>();
    // Inertia is off, so the positions measured below come from the focus movement alone.
    s.inertia = false;
  });
  auto& handler = view.AddComponent<orvix::NavigationScrollHandler>(
      [&](orvix::NavigationScrollHandler& h) { h.scrollRect = scroll; });
  SceneObject& target = items[3]->Owner();
  target.AddComponent<orvix::DeferredSizeFitter>();
  auto& grower = target.AddComponent<Grower>();
  int heard = 0;
  items[3]->navigationEvent.Add([&heard](engine::RectTransform*) { ++heard; });
  Frame();
  EXPECT_EQ(handler.children.size(), 5u);
  grower.frames = 5;
  engine::UIEvents::Send("FocusRow3");
  // Three of the five growing frames have passed, so the row is at most 230 high and the focus
  // must still wait.
  Frame(3);
  EXPECT_EQ(heard, 0) << "still growing";
  // Eight frames in all: growth ended after five, and the rest let the size be seen as settled.
  Frame(5);
  EXPECT_EQ(heard, 1);
  float start = scroll.content->AnchoredPosition().y;
  // Half of the 0.5 s movement at 60 frames a second; the 20 frames after it are more than enough
  // to finish.
  Frame(15);
  float midway = scroll.content->AnchoredPosition().y;
  Frame(20);
  float end = scroll.content->AnchoredPosition().y;
  EXPECT_GT(midway, start);
  EXPECT_LT(midway, end);
  // Row 3 would need a scroll of 600, but the content is 1000 high in a view of 600, so it stops
  // at 400.
  EXPECT_NEAR(end, 400, 1) << "the content's end keeps the row from reaching the viewport's top";
}

TEST_F(NavigationTest, ANamedListenerDropsItsCodeListenersWhenDisabledButKeepsTheScenesOnes) {
  Built tabs = BuildTabs<orvix::UITab>({"Page0", "Page1"});
  SceneObject& object = Box(*canvas, "Spot", {0, 0}, {100, 100}, false);
  auto& listener = object.AddComponent<orvix::NavigationListener>([&](orvix::NavigationListener& l) {
    l.gameEvent = "PressPlay";
    // Adds a listener in the form a scene stores it, as a target and a method found by name, so
    // the event clicks the second tab.
    l.navigationEvent.wired.push_back({engine::Handle<engine::Object>(tabs.items[1]),
                                       engine::types::Of<orvix::UITabItem>()->FindMethod("InvokeClick"),
                                       {},
                                       "Label1"});
  });
  auto& byId =
      object.AddComponent<orvix::NavigationListener>([](orvix::NavigationListener& l) { l.navigationPathId = 7002; });
  std::vector<engine::RectTransform*> reached;
  listener.navigationEvent.Add([&reached](engine::RectTransform* rect) { reached.push_back(rect); });
  Frame();
  // A listener given an id alone has its event name filled in from the definitions.
  EXPECT_EQ(byId.gameEvent, "FocusRow3");
  engine::UIEvents::Send("PressPlay");
  EXPECT_EQ(bar->CurrTabIndex(), 1);
  EXPECT_EQ(reached, (std::vector<engine::RectTransform*>{&Rect(object)}));
  // Back to the first tab, so that a second reaction to the event can be seen.
  bar->FocusTab(0);
  listener.SetEnabled(false);
  // Enabling subscribes to the event again but does not bring back listeners added in code.
  listener.SetEnabled(true);
  engine::UIEvents::Send("PressPlay");
  EXPECT_EQ(bar->CurrTabIndex(), 1) << "the scene's listener stays";
  EXPECT_EQ(reached.size(), 1u) << "the code's listener is gone";
}

TEST_F(NavigationTest, TheSetUpNamesTheEventAfterTheObjectAndCreatesItWhenMissing) {
  Built tabs = BuildTabs<orvix::UITab>({"Page0"});
  SceneObject& existing = Box(*canvas, "Page1", {0, 0}, {10, 10}, false);
  auto& known = existing.AddComponent<orvix::NavigationTabItem>();
  // Reset builds the name from "GoToTab" and the object's name: Page1 gives GoToTabPage1, which
  // exists, so its id 7001 is used.
  known.Reset();
  EXPECT_EQ(known.navigationPathId.id, 7001);
  auto& fresh = tabs.items[0]->Owner().AddComponent<orvix::NavigationTabItem>();
  fresh.Reset();
  EXPECT_EQ(fresh.tabItem.Get(), tabs.items[0]) << "the tab item beside it";
  const auto& events = orvix::GameDefinitionAsset::Ins()->events;
  // Three events were defined and just the second Reset added one, as the first found its event
  // already there.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events.back()->name, "GoToTabLabel0");
  // The new event's id is compared with the listener's and not with a fixed number, as the
  // definitions assign it.
  EXPECT_EQ(fresh.navigationPathId.id, events.back()->id);
}

}  // namespace

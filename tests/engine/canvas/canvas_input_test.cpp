/*
 * Checks how pointer input turns into touches, presses and clicks: which object takes a tap, when
 * a drag takes over a press, and how events given within one frame are merged or spread out. Tests
 * make pointer calls on Input() and then run UiFrame, which is when they are handled. Clicks are
 * collected in one global list, filled by the handlers from AddButton and by the ClickCounter
 * component that a scene file wires to a button. The fixture empties that list before each test.
 */
#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_draw_list.h"
#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/cutout_overlay.h"
#include "engine/canvas/image.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/scene_loader.h"

namespace {

using engine::Button;
using engine::SceneObject;
using engine::TouchPhase;

// Global so that a component created by the scene loader can write to it as well as the handlers
// made in the tests.
std::vector<std::string> clicks;

class ClickCounter : public engine::Component {
 public:
  // Registers Bump under its name, which is how the "method" entry of an onClick list in a scene
  // file finds it.
  static void Reflect(engine::TypeInfo<ClickCounter>& type) {
    type.Base<engine::Component>().Method("Bump", &ClickCounter::Bump);
  }
  void Bump(std::string what) { clicks.push_back(std::move(what)); }
};

class CanvasInputTest : public canvas_testing::CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    // Has to happen before a scene is loaded, since the file refers to the type by this name.
    engine::types::Register<ClickCounter>("ClickCounter");
    clicks.clear();
  }

  // An image that is also a button recording its name.
  static Button& AddButton(SceneObject& parent, std::string name, glm::vec2 position, glm::vec2 size) {
    SceneObject& object = AddBox(parent, name, position, size);
    // The image is what the pointer hits; the button then gets the click.
    object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<Button>();
    // The name is captured by value, because the handler outlives this call.
    button.onClick.Add([name] { clicks.push_back(name); });
    return button;
  }

  // Gives one phase for each touch of the current frame, and nothing when no finger is involved.
  std::vector<TouchPhase> Phases() const {
    std::vector<TouchPhase> phases;
    for (const engine::Touch& touch : engine::CanvasSystem::Get().Input().Touches()) phases.push_back(touch.phase);
    return phases;
  }
};

TEST_F(CanvasInputTest, WiredButtonClicksOnceAndAPressAndReleaseInOneFrameTakeTwo) {
  // The click is wired entirely in the file: the target is found from the scene's root and Bump
  // receives "play". The button covers (100, 100) to (300, 200), and the label stretches over all
  // of it.
  WriteContent("scenes/taps.json", R"({"objects": [
    {"name": "ClickCounter", "components": [{"type": "ClickCounter"}]},
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
      {"name": "Play", "components": [
         {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
          "anchoredPosition": [100, 100], "sizeDelta": [200, 100]},
         {"type": "Image", "sprite": "ui/panel", "imageType": "Sliced"},
         {"type": "Button", "onClick": [{"target": "/ClickCounter", "method": "Bump", "argument": "play"}]}],
       "children": [{"name": "Label", "components": [
         {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         {"type": "Text", "text": "Play", "fontSize": 40}]}]}
    ]}
  ]})");
  ASSERT_TRUE(engine::scene::LoadScene("taps"));
  UiFrame();
  auto* play = engine::World::Get().FindObject("Canvas/Play")->GetComponent<Button>();

  Input().PointerDown({150, 150});
  Input().PointerUp({150, 150});
  // This frame shows the press alone, although the release has already been given. The release
  // waits for the next frame, and the click comes with it, so even the quickest tap passes through
  // a pressed state.
  UiFrame();
  EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Began});
  EXPECT_TRUE(play->IsPressed());
  EXPECT_TRUE(clicks.empty());
  UiFrame();
  EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Ended});
  EXPECT_EQ(clicks, std::vector<std::string>{"play"});
  // Further frames must neither repeat the click nor keep the ended touch in the list.
  UiFrame(3);
  EXPECT_TRUE(Phases().empty());
  EXPECT_EQ(clicks.size(), 1u);

  // The label takes the hit; the button above it takes the click.
  Tap({290, 190});
  EXPECT_EQ(clicks, (std::vector<std::string>{"play", "play"}));
}

TEST_F(CanvasInputTest, ReleaseGoesToThePressedObjectAndADragCancelsTheClick) {
  SceneObject& root = MakeCanvas();
  // Fills the screen, so the release at (500, 700) lands on a real button and would click it if
  // the release went to whatever lies under the pointer.
  AddButton(root, "Backdrop", {0, 0}, {750, 1334});
  Button& play = AddButton(root, "Play", {100, 100}, {200, 100});
  UiFrame();

  Input().PointerDown({150, 150});
  UiFrame();
  Input().PointerMove({500, 700});
  UiFrame();
  EXPECT_TRUE(play.IsPressed()) << "the press stays with the object while the finger is away";
  Input().PointerUp({500, 700});
  UiFrame();
  EXPECT_FALSE(play.IsPressed());
  EXPECT_TRUE(clicks.empty()) << "released over another button";

  // In a scroll view the same press grows into a drag of the view.
  SceneObject& view = AddBox(root, "View", {0, 300}, {750, 700});
  // Content hangs from the view's top edge at the view's full width. It is 2000 high in a view of
  // 700, which leaves 1300 to scroll.
  SceneObject& content = AddRect(view, "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000});
  view.AddComponent<engine::ScrollView>(
      [&content](engine::ScrollView& scroll) { scroll.content = content.GetComponent<engine::RectTransform>(); });
  Button& row = AddButton(content, "Row", {100, 0}, {200, 100});
  // AddButton placed the row from the bottom-left corner. This anchors it to the top left instead,
  // with its top edge 100 below the top of the content, so that it is visible before any
  // scrolling.
  row.Owner().GetComponent<engine::RectTransform>()->Set({0, 1}, {0, 1}, {0, 1}, {100, -100}, {200, 100});
  UiFrame();
  glm::vec2 onRow = WorldRect(row.Owner()).Center();
  Input().PointerDown(onRow);
  UiFrame();
  EXPECT_TRUE(row.IsPressed());
  // A move of 20 is enough to pass the drag threshold, so the view takes the press from the row.
  Input().PointerMove(onRow + glm::vec2(0, 20));
  UiFrame();
  EXPECT_FALSE(row.IsPressed()) << "a drag releases the press it took over";
  // The content follows from the point where the drag began, so it moves by 80 - 20 = 60 and not
  // by the full 80.
  Input().PointerMove(onRow + glm::vec2(0, 80));
  UiFrame();
  // The drag starts where it crossed the threshold.
  EXPECT_NEAR(content.GetComponent<engine::RectTransform>()->AnchoredPosition().y, 60, 1e-3f) << "the view took it";
  Input().PointerUp(onRow + glm::vec2(0, 80));
  UiFrame();
  EXPECT_TRUE(clicks.empty());

  // Lets the view come to rest first, because the tap below is aimed at where the row is at that
  // moment.
  UiFrame(60);
  Tap(WorldRect(row.Owner()).Center() + glm::vec2(0, 5));
  EXPECT_EQ(clicks, std::vector<std::string>{"Row"}) << "a press that moves less than the threshold still clicks";
}

TEST_F(CanvasInputTest, TapsPassThroughWhatTakesNoTaps) {
  // The cover lies exactly over Play, and the tap hits the centre of both. A case names the change
  // to the cover or its holder and the button that must get the click. The first case changes
  // nothing and proves that the cover does take the tap by default.
  struct Case {
    const char* name;
    std::function<void(SceneObject& holder, SceneObject& cover)> change;
    const char* clicked;
  };
  const Case cases[] = {
      {"a plain cover takes the tap", [](SceneObject&, SceneObject&) {}, "Cover"},
      {"scaled to 0 along x", [](SceneObject&, SceneObject& cover) { cover.SetLocalScale({0, 1, 1}); }, "Play"},
      {"scaled to 0 along y", [](SceneObject&, SceneObject& cover) { cover.SetLocalScale({1, 0, 1}); }, "Play"},
      {"under a parent scaled to 0", [](SceneObject& holder, SceneObject&) { holder.SetLocalScale({0, 0, 1}); },
       "Play"},
      {"inactive", [](SceneObject&, SceneObject& cover) { cover.SetActive(false); }, "Play"},
      {"no raycast target",
       [](SceneObject&, SceneObject& cover) { cover.GetComponent<engine::Image>()->raycastTarget = false; }, "Play"},
      {"in a group that lets taps through",
       [](SceneObject& holder, SceneObject&) {
         // The group sits on the holder, so the setting has to reach the cover below it.
         holder.AddComponent<engine::CanvasGroup>([](engine::CanvasGroup& g) { g.blocksRaycasts = false; });
       },
       "Play"},
      {"outside its mask",
       [](SceneObject& holder, SceneObject&) {
         // Shrinks the masked area to (0, 0) to (100, 100). The cover begins at (100, 100), so all
         // of it is clipped away and it may not be hit where it cannot be seen.
         holder.GetComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
         holder.AddComponent<engine::RectMask>();
       },
       "Play"},
  };
  for (const Case& c : cases) {
    clicks.clear();
    SceneObject& root = MakeCanvas();
    AddButton(root, "Play", {100, 100}, {200, 100});
    SceneObject& holder = AddBox(root, "Holder", {0, 0}, {750, 1334});
    SceneObject& cover = AddButton(holder, "Cover", {100, 100}, {200, 100}).Owner();
    c.change(holder, cover);
    UiFrame();
    Tap({200, 150});
    EXPECT_EQ(clicks, std::vector<std::string>{c.clicked}) << c.name;
    // Removes this case's canvas, and the frame after it lets that take effect, so the next case
    // is not tapped through leftovers.
    root.Destroy();
    UiFrame();
  }
}

TEST_F(CanvasInputTest, HigherSortingOrderIsOnTopAndAGroupCanSwitchButtonsOff) {
  SceneObject& popup = MakeCanvas({750, 1334}, "Popup");
  // Popup is created before View, so it is this order and not the order of creation that has to
  // put it on top.
  popup.GetComponent<engine::Canvas>()->sortingOrder = 10;
  Button& ok = AddButton(popup, "Ok", {100, 100}, {200, 100});
  SceneObject& view = MakeCanvas({750, 1334}, "View");
  AddButton(view, "Play", {100, 100}, {200, 100});
  UiFrame();
  EXPECT_TRUE(Input().IsOverCanvas({150, 150}));
  // The point lies within both canvases but on no button; the bare area of a canvas does not count
  // as covered.
  EXPECT_FALSE(Input().IsOverCanvas({500, 500}));
  Tap({150, 150});
  EXPECT_EQ(clicks, std::vector<std::string>{"Ok"});

  // Unlike blocksRaycasts, this leaves the button in the way of the pointer: the tap clicks
  // neither Ok nor Play beneath it.
  popup.AddComponent<engine::CanvasGroup>([](engine::CanvasGroup& g) { g.interactable = false; });
  Tap({150, 150});
  EXPECT_EQ(clicks, std::vector<std::string>{"Ok"}) << "not interactable, yet still covering";
  EXPECT_FALSE(ok.IsInteractable());
}

TEST_F(CanvasInputTest, ACutoutOverlayLetsTapsThroughItsHoleOnly) {
  SceneObject& root = MakeCanvas();
  Button& play = AddButton(root, "Play", {100, 100}, {200, 100});
  AddButton(root, "Shop", {400, 100}, {200, 100});
  // Added last and stretched over the whole canvas, so it lies above both buttons.
  SceneObject& dim = AddRect(root, "Dim", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  dim.AddComponent<engine::CutoutOverlay>([&play](engine::CutoutOverlay& overlay) {
    overlay.hole = play.Owner().GetComponent<engine::RectTransform>();
    overlay.holePadding = 10;
  });
  UiFrame();
  // This point is on Shop and outside the hole, so the overlay keeps the tap; the next one falls
  // inside the hole and reaches Play.
  Tap({500, 150});
  Tap({150, 150});
  EXPECT_EQ(clicks, std::vector<std::string>{"Play"}) << "the shop is dimmed; the hole shows play";
  engine::CanvasDrawList list;
  engine::CanvasSystem::Get().BuildDrawList(list);
  // The overlay is the topmost object, so its item ends the list. std::get throws if that item is
  // of another kind.
  const auto& cutout = std::get<engine::CanvasCutoutItem>(list.items.back());
  // The hole is Play's rectangle grown by 10 on every side: the corner moves from 100 to 90 and
  // the size from 200 x 100 to 220 x 120.
  EXPECT_EQ(cutout.hole, (engine::CanvasRect{{90, 90}, {220, 120}}));
}

TEST_F(CanvasInputTest, TouchPhasesFollowTheFirstFinger) {
  MakeCanvas();
  UiFrame();
  Input().PointerDown({10, 10});
  UiFrame();
  EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Began});
  UiFrame();
  // A finger that is down but had no event in the frame is still reported, as Stationary.
  EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Stationary});
  // Extra fingers only raise the count: FingerCount becomes 2 while the list of touches still
  // holds the first finger alone.
  Input().SetExtraFingers(1);
  Input().PointerMove({20, 15});
  Input().PointerMove({30, 25});
  UiFrame();
  EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Moved});
  // The delta runs from the last frame's position, (10, 10) to (30, 25), and not from the move
  // before.
  EXPECT_EQ(Input().Touches()[0].deltaPosition, glm::vec2(20, 15)) << "moves within a frame merge";
  EXPECT_EQ(Input().FingerCount(), 2);
  Input().SetExtraFingers(0);
  // A cancelled touch is reported for one frame, as an ended one is, and then leaves the list. The
  // extra finger was taken away first, so the count can reach 0.
  Input().CancelPointer();
  UiFrame();
  EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Cancelled});
  UiFrame();
  EXPECT_TRUE(Phases().empty());
  EXPECT_EQ(Input().FingerCount(), 0);
}

}  // namespace

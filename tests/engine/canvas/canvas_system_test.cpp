/*
 * Checks which canvases CanvasSystem hands out for drawing and in what order: lowest sortingOrder
 * first, then scene order among equals. The tests compare owner paths after switching, moving and
 * destroying canvases, often with no frame in between, so the answer has to follow the scene as it
 * stands at the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/canvas_fixture.h"

namespace {

using engine::Canvas;
using engine::SceneObject;

class CanvasSystemTest : public canvas_testing::CanvasTest {
 protected:
  static std::vector<std::string> Drawn() {
    std::vector<std::string> paths;
    for (Canvas* canvas : engine::CanvasSystem::Get().SortedCanvases()) paths.push_back(canvas->Owner().Path());
    return paths;
  }

  // Dereferences without a check, so the object must have a canvas at the time of the call.
  static Canvas& CanvasOf(SceneObject& object) { return *object.GetComponent<Canvas>(); }
};

TEST_F(CanvasSystemTest, EqualSortingOrdersDrawInSceneOrderWhateverOrderTheyWereEnabledIn) {
  // Scene order: First, Second, Holder/Inner (a canvas below a plain object), Back; they are enabled in another order.
  SceneObject& first = MakeCanvas({750, 1334}, "First");
  CanvasOf(first).SetEnabled(false);
  SceneObject& second = MakeCanvas({750, 1334}, "Second");
  SceneObject& holder = engine::World::Get().CreateObject("Holder");
  holder.SetActive(false);
  SceneObject& inner = holder.AddChild("Inner");
  inner.AddComponent<engine::RectTransform>();
  inner.AddComponent<Canvas>();
  SceneObject& back = MakeCanvas({750, 1334}, "Back");
  CanvasOf(back).sortingOrder = -1;
  AddRect(second, "Nested", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).AddComponent<Canvas>();

  holder.SetActive(true);
  CanvasOf(first).SetEnabled(true);
  UiFrame();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"Back", "First", "Second", "Holder/Inner"}))
      << "a canvas under another canvas is part of that one's tree";

  // The place in the scene counts as it is now, not as it was when the canvas joined.
  second.SetSiblingIndex(0);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"Back", "Second", "First", "Holder/Inner"}));
  // Inner now ties with Back at -1, and Holder comes before Back in the scene, so Inner is drawn
  // first.
  CanvasOf(inner).sortingOrder = -1;
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"Holder/Inner", "Back", "Second", "First"}));
}

TEST_F(CanvasSystemTest, ACanvasDisabledDeactivatedOrDestroyedDropsOut) {
  SceneObject& a = MakeCanvas({750, 1334}, "A");
  SceneObject& b = MakeCanvas({750, 1334}, "B");
  SceneObject& c = MakeCanvas({750, 1334}, "C");
  UiFrame();
  ASSERT_EQ(Drawn(), (std::vector<std::string>{"A", "B", "C"}));

  CanvasOf(a).SetEnabled(false);
  // A leaves through its component, B through its object; both keep their place in the scene and
  // so come back in the old order.
  b.SetActive(false);
  EXPECT_EQ(Drawn(), std::vector<std::string>{"C"});
  CanvasOf(a).SetEnabled(true);
  b.SetActive(true);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"A", "B", "C"}));

  b.Destroy();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"A", "C"})) << "gone as soon as its destruction is asked for";
  // Only the component goes here; the object stays, which lets the test look for the canvas
  // afterwards and give it a new one.
  CanvasOf(c).Destroy();
  UiFrame();
  EXPECT_EQ(Drawn(), std::vector<std::string>{"A"});
  EXPECT_EQ(c.GetComponent<Canvas>(), nullptr);

  // A canvas added again, to an object that had one, draws again.
  c.AddComponent<Canvas>();
  UiFrame();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"A", "C"}));
}

}  // namespace

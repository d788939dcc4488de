/*
 * Checks the flat list of items that a canvas tree is turned into for drawing. Each item is
 * reduced to a short line, so order, kind and mask depth can be compared as a list of strings, and
 * single items are then picked out by the same line to look at their numbers. The last test covers
 * immediate drawing, which appends its own layer to a list without any scene objects. Its boxes
 * and labels are kept in shared state, so it clears them before it starts and again when it ends.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas_draw_list.h"
#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/immediate_drawing.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/text.h"

namespace {

using engine::CanvasDrawItem;
using engine::Image;
using engine::SceneObject;

// An id that finds nothing, or something other than a SceneObject, gives "?", since dynamic_cast
// turns both into null.
std::string NameOf(engine::ObjectId id) {
  auto* object = dynamic_cast<SceneObject*>(engine::FindObject(id));
  return object ? object->Name() : "?";
}

// One short line an item: its kind, its object and, for masks, the depth.
std::string Describe(const CanvasDrawItem& item) {
  // The lambda is compiled once for each kind of item, and if constexpr keeps only the branch that
  // fits, so members such as depth are touched only where they exist. A kind not named here comes
  // out as "?".
  return std::visit(
      [](const auto& it) -> std::string {
        using T = std::decay_t<decltype(it)>;
        if constexpr (std::is_same_v<T, engine::CanvasLayerItem>) return "layer " + std::to_string(it.sortingOrder);
        if constexpr (std::is_same_v<T, engine::CanvasSpriteItem>) return "sprite " + NameOf(it.object);
        if constexpr (std::is_same_v<T, engine::CanvasSlicedItem>) return "sliced " + NameOf(it.object);
        if constexpr (std::is_same_v<T, engine::CanvasFilledItem>) return "filled " + NameOf(it.object);
        if constexpr (std::is_same_v<T, engine::CanvasTextItem>) return "text " + NameOf(it.object);
        if constexpr (std::is_same_v<T, engine::CanvasCutoutItem>) return "cutout " + NameOf(it.object);
        if constexpr (std::is_same_v<T, engine::CanvasMaskPush>) {
          return std::string(it.kind == engine::MaskKind::Rect ? "clip " : "shape ") + NameOf(it.object) + " " +
                 std::to_string(it.depth);
        }
        if constexpr (std::is_same_v<T, engine::CanvasMaskPop>) return "pop " + std::to_string(it.depth);
        return "?";
      },
      item);
}

// Returns the first item with this description, as a reference into the list, so the list must
// outlive it. A missing item throws, and so does std::get when T is not the kind described.
template <typename T>
const T& ItemOf(const engine::CanvasDrawList& list, const std::string& description) {
  for (const CanvasDrawItem& item : list.items) {
    if (Describe(item) == description) return std::get<T>(item);
  }
  throw std::runtime_error("no " + description);
}

class DrawListTest : public canvas_testing::CanvasTest {
 protected:
  static Image& AddImage(SceneObject& parent, std::string name, glm::vec2 position, glm::vec2 size) {
    return AddBox(parent, std::move(name), position, size).AddComponent<Image>();
  }
};

TEST_F(DrawListTest, ItemsComeInHierarchyOrderWithMasksAroundChildrenAndGroupAlphaMultiplied) {
  SceneObject& popup = MakeCanvas({750, 1334}, "Popup");
  // Popup is made first but has the higher order, so its layer must come after everything in the
  // other canvas.
  popup.GetComponent<engine::Canvas>()->sortingOrder = 1;
  AddImage(popup, "Dialog", {0, 0}, {100, 100});
  SceneObject& root = MakeCanvas();
  Image& panel = AddImage(root, "Panel", {0, 0}, {400, 400});
  panel.Owner().AddComponent<engine::CanvasGroup>([](engine::CanvasGroup& g) { g.alpha = 0.5f; });
  panel.Owner().AddComponent<engine::RectMask>();
  Image& a = AddImage(panel.Owner(), "A", {10, 10}, {100, 100});
  a.color = {1, 0, 0, 0.8f};
  a.Owner().AddComponent<engine::CanvasGroup>([](engine::CanvasGroup& g) { g.alpha = 0.5f; });
  AddRect(a.Owner(), "B", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).AddComponent<engine::Text>([](engine::Text& t) {
    t.SetText("Hi");
    t.outlineWidth = 2;
  });
  AddImage(panel.Owner(), "Hidden", {0, 0}, {10, 10}).Owner().SetActive(false);
  // A scale of 0 in one direction leaves no area, so Flat is left out of the list just as the
  // inactive Hidden is.
  AddImage(panel.Owner(), "Flat", {0, 0}, {10, 10}).Owner().SetLocalScale({1, 0, 1});
  SceneObject& inner = AddBox(panel.Owner(), "Inner", {300, 300}, {200, 200});
  inner.AddComponent<engine::RectMask>();
  AddImage(inner, "Dot", {0, 0}, {10, 10});
  Image& frame = AddImage(root, "Frame", {500, 0}, {40, 30});
  frame.SetSprite("ui/panel");
  frame.imageType = engine::ImageType::Sliced;
  frame.Owner().AddComponent<engine::Mask>([](engine::Mask& m) { m.showMaskGraphic = false; });
  Image& bar = AddImage(frame.Owner(), "Bar", {0, 0}, {40, 30});
  bar.imageType = engine::ImageType::Filled;
  bar.fillMethod = engine::FillMethod::Radial360;
  bar.fillAmount = 0.25f;
  bar.fillOrigin = 2;
  UiFrame();

  engine::CanvasDrawList list;
  engine::CanvasSystem::Get().BuildDrawList(list);
  std::vector<std::string> described;
  for (const CanvasDrawItem& item : list.items) described.push_back(Describe(item));
  // A RectMask clips only the children, so its push follows the panel's own sprite. A Mask takes
  // its shape from its graphic, so its push comes before that graphic. Each pop carries the depth
  // of the push it closes, and Frame starts at 1 again because Panel's masks are closed by then.
  EXPECT_EQ(described, (std::vector<std::string>{"layer 0", "sprite Panel", "clip Panel 1", "sprite A", "text B",
                                                 "clip Inner 2", "sprite Dot", "pop 2", "pop 1", "shape Frame 1",
                                                 "sliced Frame", "filled Bar", "pop 1", "layer 1", "sprite Dialog"}));

  EXPECT_FLOAT_EQ(ItemOf<engine::CanvasSpriteItem>(list, "sprite Panel").color.a, 0.5f);
  // Its own 0.8 times its group's 0.5 times the panel group's 0.5. The text below has a colour
  // alpha of 1 and so ends at 0.25, outline included.
  EXPECT_FLOAT_EQ(ItemOf<engine::CanvasSpriteItem>(list, "sprite A").color.a, 0.2f);
  const auto& text = ItemOf<engine::CanvasTextItem>(list, "text B");
  EXPECT_FLOAT_EQ(text.color.a, 0.25f);
  EXPECT_FLOAT_EQ(text.outlineColor.a, 0.25f);
  EXPECT_EQ(text.quad[2], glm::vec2(110, 110));
  const auto& innerClip = ItemOf<engine::CanvasMaskPush>(list, "clip Inner 2");
  // Inner reaches from (300, 300) to (500, 500), but Panel ends at (400, 400), which leaves 100 x
  // 100.
  EXPECT_EQ(innerClip.clip, (engine::CanvasRect{{300, 300}, {100, 100}})) << "cut to the mask around it";
  // Hiding the mask graphic does not drop its item: the shape is still needed for masking, and
  // this flag tells that it is not to be seen.
  EXPECT_FALSE(ItemOf<engine::CanvasMaskPush>(list, "shape Frame 1").drawShape);
  const auto& sliced = ItemOf<engine::CanvasSlicedItem>(list, "sliced Frame");
  // The borders are 20 units each at full size. Across, 20 + 20 just fits the width of 40;
  // upwards, 40 is more than the height of 30, so each becomes 15. The texture edges checked next
  // stay as they are, so the whole border picture is squeezed and not cut.
  EXPECT_EQ(sliced.edges, glm::vec4(20, 15, 20, 15)) << "borders shrink to a rectangle too low for them";
  EXPECT_EQ(sliced.uvEdges, glm::vec4(0.1f, 0.2f, 0.1f, 0.2f));
  const auto& filled = ItemOf<engine::CanvasFilledItem>(list, "filled Bar");
  EXPECT_EQ(filled.method, engine::FillMethod::Radial360);
  EXPECT_FLOAT_EQ(filled.amount, 0.25f);
  EXPECT_EQ(filled.origin, 2);
}

TEST_F(DrawListTest, SlicedBordersShrinkWithTheObjectLikeTheRestOfThePicture) {
  SceneObject& root = MakeCanvas();
  SceneObject& popup = AddBox(root, "Popup", {0, 0}, {400, 400});
  popup.SetLocalScale({0.5f, 0.25f, 1});
  Image& frame = AddImage(popup, "Frame", {0, 0}, {300, 200});
  frame.SetSprite("ui/panel");
  frame.imageType = engine::ImageType::Sliced;
  UiFrame();

  engine::CanvasDrawList list;
  engine::CanvasSystem::Get().BuildDrawList(list);
  // Borders of 20 scaled by the parent's 0.5 and 0.25 give 10 across and 5 upwards.
  EXPECT_EQ(ItemOf<engine::CanvasSlicedItem>(list, "sliced Frame").edges, glm::vec4(10, 5, 10, 5));
}

}  // namespace

TEST(ImmediateDrawing, BoxesAndLabelsOfAFrameDrawOnTopUntilTheNextFrame) {
  engine::immediate::Clear();
  engine::immediate::Box({{10, 20}, {100, 40}}, {0, 0, 0, 0.5f});
  engine::immediate::Label({{10, 20}, {100, 40}}, "60 fps");
  engine::CanvasDrawList list;
  // A screen of 1500 x 2668 at scale 2 gives a layer of 750 x 1334 units. The three items are that
  // layer, the box and the label.
  engine::immediate::AppendTo(list, {1500, 2668});
  ASSERT_EQ(list.items.size(), 3u);
  const auto& layer = std::get<engine::CanvasLayerItem>(list.items[0]);
  EXPECT_EQ(layer.scaleFactor, 2.f);
  EXPECT_EQ(layer.size, glm::vec2(750, 1334));
  EXPECT_EQ(std::get<engine::CanvasTextItem>(list.items[2]).text, "60 fps");
  engine::immediate::Clear();
  engine::CanvasDrawList next;
  engine::immediate::AppendTo(next, {1500, 2668});
  // With nothing to draw, not even the layer is added.
  EXPECT_TRUE(next.items.empty());
}

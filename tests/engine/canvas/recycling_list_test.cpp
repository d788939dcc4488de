/*
 * Checks that a long list keeps item objects just for the rows in view and reuses them while
 * scrolling, and that item lengths add up to the right positions. MakeList builds a masked view
 * with a content rectangle hung from its top. A test then supplies templates and callbacks, sets
 * the item count and runs a frame before it looks at items. One test takes its template from a
 * scene object, the other from template files.
 */
#include "engine/canvas/recycling_list.h"

#include <gtest/gtest.h>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/image.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/text.h"

namespace {

using engine::ListItem;
using engine::RectTransform;
using engine::RecyclingList;
using engine::SceneObject;

class RecyclingListTest : public canvas_testing::CanvasTest {
 protected:
  // A 500 x 600 list at (100, 100) whose content hangs from the view's top.
  RecyclingList& MakeList(SceneObject& root) {
    SceneObject& view = AddBox(root, "List", {100, 100}, {500, 600});
    view.AddComponent<engine::Image>();
    view.AddComponent<engine::RectMask>();
    SceneObject& content = AddRect(view, "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    return view.AddComponent<RecyclingList>(
        [&content](RecyclingList& list) { list.content = content.GetComponent<RectTransform>(); });
  }
  static std::string LabelOf(const ListItem& item) {
    return item.object->GetComponentInChildren<engine::Text>()->GetText();
  }
};

TEST_F(RecyclingListTest, OnlyVisibleItemsExistAndHoldersComeBackAsTheListScrolls) {
  SceneObject& root = MakeCanvas();
  RecyclingList& list = MakeList(root);
  SceneObject& templates = list.Owner().AddChild("Templates");
  // The row is there to be copied, so its holder is inactive and the row itself stays out of
  // sight.
  templates.SetActive(false);
  SceneObject& row = AddRect(templates, "Row", {0, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 100});
  AddRect(row, "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).AddComponent<engine::Text>();
  list.templateHolder = &templates;
  int binds = 0;
  // Counting the binds tells a reused holder that was filled again from an item that was left
  // alone.
  list.bind = [&binds](ListItem& item) {
    ++binds;
    item.object->GetComponentInChildren<engine::Text>()->SetText("Item " + std::to_string(item.index));
  };
  list.SetItemCount(1000);
  UiFrame();

  EXPECT_NEAR(list.content->Size().y, 100000, 1e-2f);
  // Expects exactly the items first to last, with their own labels, in their places. Item i has
  // its top 100 * i below the content's top, so the places hold for any scroll offset.
  auto expectShown = [&list](int first, int last, const std::string& when) {
    std::vector<ListItem*> visible = list.VisibleItems();
    ASSERT_EQ(static_cast<int>(visible.size()), last - first + 1) << when;
    float viewTop = WorldRect(list.Owner()).Max().y;
    float contentTop = WorldRect(list.content->Owner()).Max().y;
    for (ListItem* item : visible) {
      EXPECT_GE(item->index, first) << when;
      EXPECT_LE(item->index, last) << when;
      EXPECT_EQ(LabelOf(*item), "Item " + std::to_string(item->index)) << when;
      EXPECT_NEAR(WorldRect(*item->object).Max().y, contentTop - 100.f * static_cast<float>(item->index), 1e-2f)
          << when;
      EXPECT_NEAR(WorldRect(*item->object).size.x, 500, 1e-3f) << when;
    }
    // The bottom of the first item is 100 * (first + 1) below the content's top; it may not have
    // passed the view's top, or that item would be out of sight.
    EXPECT_LE(contentTop - viewTop, 100.f * static_cast<float>(first + 1)) << when;
  };
  expectShown(0, 5, "at the start");
  EXPECT_EQ(list.HolderCount(), 6);
  // A view 600 high shows six rows of 100, each bound once.
  EXPECT_EQ(binds, 6);

  list.ScrollToIndex(500);
  UiFrame();
  expectShown(500, 505, "at item 500");
  // None of items 500 to 505 was in view before, so all six are bound: 6 + 6 = 12. The holders are
  // the earlier ones, filled again.
  EXPECT_EQ(binds, 12);

  // Down the whole list in steps that leave items half in view.
  for (int step = 1; step <= 40; ++step) {
    // The content can travel 100000 - 600 = 99400, so a step is 2485 units. After the first step
    // the view runs from 2485 to 3085 and touches items 24 to 30, hence up to seven holders.
    list.SetVerticalPosition(1.f - static_cast<float>(step) / 40.f);
    UiFrame();
    EXPECT_LE(list.HolderCount(), 7) << "step " << step;
  }
  expectShown(994, 999, "at the end");
  int bindsAtEnd = binds;
  // Lowering the content by 50 moves the view's top from 99400 to 99350. Item 993 comes half into
  // view while 999 is still half in view, so seven items show and one is new.
  list.content->SetAnchoredPosition(list.content->AnchoredPosition() - glm::vec2(0, 50));
  UiFrame();
  expectShown(994 - 1, 999, "half an item back");
  EXPECT_EQ(binds, bindsAtEnd + 1) << "only the item coming into view is bound";
}

TEST_F(RecyclingListTest, ItemsTakeTheirTemplatesLengthOrTheLengthGiven) {
  WriteContent("templates/header.json", R"({"name": "Header", "components": [
    {"type": "RectTransform", "sizeDelta": [0, 50]}, {"type": "Image"}]})");
  WriteContent("templates/row.json", R"({"name": "Row", "components": [
    {"type": "RectTransform", "sizeDelta": [0, 100]}, {"type": "Image"}]})");
  SceneObject& root = MakeCanvas();
  RecyclingList& list = MakeList(root);
  list.templates = {"header", "row"};
  list.spacing = 10;
  list.padding = {0, 0, 20, 0};
  list.templateOf = [](int index) { return index % 5 == 0 ? 0 : 1; };
  list.SetItemCount(12);
  UiFrame();
  // Before item 5 come the padding of 20, one header of 50 and four rows of 100, each item
  // followed by a gap of 10: 520.
  EXPECT_NEAR(list.ItemStart(5), 20 + 50 + 10 + 4 * 110, 1e-3f);
  for (ListItem* item : list.VisibleItems()) {
    EXPECT_EQ(item->templateIndex, item->index % 5 == 0 ? 0 : 1);
    EXPECT_EQ(item->object->Name(), item->templateIndex == 0 ? "Header" : "Row");
    EXPECT_NEAR(WorldRect(*item->object).size.y, item->templateIndex == 0 ? 50 : 100, 1e-3f);
  }
  // Items 0, 5 and 10 are headers and the other nine are rows. Twelve items have eleven gaps,
  // since none follows the last: 1180.
  EXPECT_NEAR(list.content->Size().y, 20 + 3 * 50 + 9 * 100 + 11 * 10, 1e-3f);

  // The lengths given here take precedence over the templates' own. They are set after the first
  // layout, so RefreshSizes has to be called before the next frame.
  list.sizeOf = [](int index) { return 30.f + static_cast<float>(index); };
  list.RefreshSizes();
  UiFrame();
  // Items 0 to 2 are 30, 31 and 32 long, so item 3 starts at 20 + 93 + 30 = 143, well inside the
  // view.
  EXPECT_NEAR(list.ItemStart(3), 20 + 30 + 31 + 32 + 3 * 10, 1e-3f);
  ListItem* third = list.ItemAt(3);
  ASSERT_NE(third, nullptr);
  EXPECT_NEAR(WorldRect(*third->object).size.y, 33, 1e-3f);
}

}  // namespace

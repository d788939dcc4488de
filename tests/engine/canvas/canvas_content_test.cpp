/*
 * Checks that scene files written as JSON set canvas components by field name, and that mistakes
 * in them are reported with the place where they stand. Each test writes a scene into the content,
 * loads it by its bare name, and then looks at the components or at the logged error.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/content_size_fitter.h"
#include "engine/canvas/linear_layout_group.h"
#include "engine/canvas/recycling_list.h"
#include "engine/scene/scene_loader.h"
#include "logged_errors.h"

namespace {

class CanvasContentTest : public canvas_testing::CanvasTest {};

TEST_F(CanvasContentTest, ContentFilesAuthorLayoutsAndListsByFieldName) {
  // Menu is given a height of 0, which its fitter has to replace with the height its layout
  // prefers. The list names its content object as text, and that has to become a reference to the
  // child.
  WriteContent("scenes/shop.json", R"({"objects": [
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "match": 0.5}], "children": [
      {"name": "Menu", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [200, 0]},
        {"type": "VerticalLayoutGroup", "padding": {"top": 8, "bottom": 4}, "spacing": 2,
         "childAlignment": "MiddleCenter"},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
       "children": [
        {"name": "Row", "components": [{"type": "RectTransform"}, {"type": "LayoutElement", "preferredHeight": 30}]},
        {"name": "Row2", "components": [{"type": "RectTransform"}, {"type": "LayoutElement", "preferredHeight": 30}]}]},
      {"name": "Offers", "components": [
        {"type": "RectTransform", "sizeDelta": [300, 300]},
        {"type": "RecyclingList", "content": "Content", "templates": ["offer"], "movementType": "Clamped"}],
       "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]}
    ]}
  ]})");
  ASSERT_TRUE(engine::scene::LoadScene("shop"));
  // Layout runs as part of a frame, so the sizes below are not settled before this call.
  UiFrame();
  engine::World& world = engine::World::Get();
  auto* group = world.FindObject("Canvas/Menu")->GetComponent<engine::VerticalLayoutGroup>();
  EXPECT_EQ(group->padding.top, 8);
  EXPECT_EQ(group->childAlignment, engine::Alignment::MiddleCenter);
  // Top padding, row, spacing, row and bottom padding add up to 74.
  EXPECT_NEAR(world.FindObject("Canvas/Menu")->GetComponent<engine::RectTransform>()->Size().y, 8 + 30 + 2 + 30 + 4,
              1e-3f);
  auto* list = world.FindObject("Canvas/Offers")->GetComponent<engine::RecyclingList>();
  EXPECT_EQ(list->templates, std::vector<std::string>{"offer"});
  EXPECT_EQ(list->movementType, engine::MovementType::Clamped);
  EXPECT_EQ(list->content.Get(), world.FindObject("Canvas/Offers/Content")->GetComponent<engine::RectTransform>());
}

TEST_F(CanvasContentTest, UnknownSpritesAndNamesAreReportedWithFileAndPlace) {
  struct Case {
    const char* component;
    const char* message;
  };
  // The place is a path into the JSON: the component under test is number 1 because the
  // RectTransform before it is number 0. Two of the messages leave out the file name, so an
  // expected error is given as just a part of the logged text.
  const Case cases[] = {
      {R"({"type": "Image", "sprite": "ui/nope"})",
       "scenes/bad.json: /objects/0/components/1/sprite: unknown sprite \"ui/nope\""},
      {R"({"type": "Image", "imageType": "Tiled"})", "/objects/0/components/1/imageType: unknown value \"Tiled\""},
      {R"({"type": "Button", "pressedSprite": "ui/pressed"})", "pressedSprite: unknown sprite \"ui/pressed\""},
  };
  for (const Case& c : cases) {
    // The same file is overwritten for each case, so loading must read it afresh every time.
    WriteContent("scenes/bad.json",
                 std::string(R"({"objects": [{"components": [{"type": "RectTransform"}, )") + c.component + "]}]}");
    // The expectation has to be in place before the load that logs the error.
    testing_support::ExpectLoggedError(c.message);
    // A bad value fails the whole load; the scene does not fall back to a default for that field.
    EXPECT_FALSE(engine::scene::LoadScene("bad")) << c.component;
    // Checking inside the loop ties a missing message to the case that should have logged it.
    EXPECT_EQ(testing_support::PendingExpectedErrors(), 0) << c.message;
  }
}

}  // namespace

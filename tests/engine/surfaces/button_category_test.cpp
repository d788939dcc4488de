/*
 * Loads a canvas with one categorized button, taps on it and beside it, and records in one list
 * what the named event and the app-wide click event report, so that their order can be checked.
 */
#include "engine/surfaces/button_category.h"

#include <gtest/gtest.h>

#include "engine/canvas/canvas_fixture.h"
#include "engine/scene/scene_loader.h"
#include "engine/surfaces/ui_events.h"

namespace {

using engine::ButtonCategory;
using engine::ButtonClick;

class ButtonCategoryTest : public canvas_testing::CanvasTest {};

TEST_F(ButtonCategoryTest, ATapSendsTheButtonsEventsThenTellsTheAppWideClickEvent) {
  WriteContent("scenes/buttons.json", R"({"objects": [
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
      {"name": "Close", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
         "pivot": [0, 0], "anchoredPosition": [0, 0], "sizeDelta": [100, 100]}, {"type": "Image"}, {"type": "Button"},
         {"type": "ButtonCategory", "category": "Close", "events": ["GoToMain"]}]}]}
  ]})");
  ASSERT_TRUE(engine::scene::LoadScene("buttons"));
  std::vector<std::string> heard;
  engine::UIEvents::Listen("GoToMain", [&] { heard.push_back("GoToMain"); });
  ButtonCategory::AnyClick().Add([&](const ButtonClick& click) {
    EXPECT_TRUE(click.button);
    heard.push_back(click.category + " " + click.name);
  });
  Frame();
  // The button covers 100 x 100 from the corner at (0, 0), so this tap hits it and the next, at
  // (500, 500), misses and adds nothing. "Close Close" is the category followed by the object's
  // name.
  Tap({50, 50});
  Tap({500, 500});
  EXPECT_EQ(heard, (std::vector<std::string>{"GoToMain", "Close Close"}));
}

}  // namespace

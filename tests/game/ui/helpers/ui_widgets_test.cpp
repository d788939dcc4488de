/*
 * Two text widgets are loaded from small JSON scenes and watched frame by frame. The name group
 * chooses by length between a still, centred name and one that scrolls through a masked box, and a
 * later update must undo the earlier choice. The coming soon label runs move, scale and fade
 * together from one call, then hides itself and can be shown again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/tween/object_alpha.h"
#include "game/game_test.h"
#include "game/ui/helpers/coming_soon_text.h"
#include "game/ui/helpers/ui_name_group.h"

namespace {

using engine::SceneObject;
using engine::World;

using testing_support::Find;

class UIWidgetsTest : public testing_support::GameTest {
 protected:
  void RunFor(double seconds) { Frame(static_cast<int>(seconds * 60 + 0.5)); }
};

class UINameGroupTest : public UIWidgetsTest {
 protected:
  void SetUp() override {
    UIWidgetsTest::SetUp();
    // References are written as path and component index: ".:2" is the third component of the same
    // object, here the Mask, and "Name:1" is the Text of the child. Reordering a components list
    // would therefore break the links.
    WriteContent("scenes/names.json", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Box", "components": [{"type": "RectTransform", "sizeDelta": [200, 40]}, {"type": "Image"},
          {"type": "Mask"}, {"type": "UINameGroup", "mask": ".:2", "containerImage": ".:1", "containerRectt": ".:0",
            "nameTextRect": "Name:0", "nameText": "Name:1"}],
         "children": [{"name": "Name", "components": [{"type": "RectTransform", "sizeDelta": [300, 40]},
           {"type": "Text"}]}]}]}]})");
    // Asserted, because the lookups below need the loaded objects; the frame then lets the
    // components start before a test uses them.
    ASSERT_TRUE(engine::scene::LoadScene("names"));
    Frame();
    group = Find("Canvas/Box").GetComponent<game::UINameGroup>();
    name = Find("Canvas/Box/Name").GetComponent<engine::RectTransform>();
  }

  game::UINameGroup* group = nullptr;
  engine::RectTransform* name = nullptr;
};

TEST_F(UINameGroupTest, AShortNameStandsStillInTheMiddleWithTheMaskOff) {
  // Ten characters is still short enough to stand; the next test begins with eleven.
  group->UpdateUI("ABCDEFGHIJ");
  RunFor(1);
  EXPECT_FALSE(group->mask->Enabled());
  EXPECT_FALSE(group->containerImage->Enabled());
  EXPECT_FLOAT_EQ(name->Pivot().x, 0.5f);
  EXPECT_FLOAT_EQ(name->AnchoredPosition().x, 0);
  EXPECT_FALSE(group->CurrentTween());
  EXPECT_EQ(group->nameText->GetText(), "ABCDEFGHIJ");
}

TEST_F(UINameGroupTest, ALongNameScrollsThroughTheBoxAtHalfASecondACharacter) {
  struct Case {
    std::string name;
    float pass;
  };
  // The pass lasts half a second for each character after the first: 11 characters give 5 seconds
  // and 25 give 12. The accented name also has 11 characters but takes more bytes in UTF-8, so its
  // 5 seconds show that characters are counted.
  for (const Case& test : {Case{"ABCDEFGHIJK", 5}, Case{"ABCDEFGHIJKLMNOPQRSTUVWXY", 12}, Case{"ÀÉÎÕÜÇÑÅØÆß", 5}}) {
    SCOPED_TRACE(test.name);
    group->UpdateUI(test.name);
    EXPECT_TRUE(group->mask->Enabled());
    EXPECT_TRUE(group->containerImage->Enabled());
    // The image is switched on for the mask but kept fully transparent, so no box is seen behind
    // the name.
    EXPECT_FLOAT_EQ(group->containerImage->color.a, 0);
    // A pivot of 1 makes the anchored position that of the name's right edge. The box is 200 wide
    // and centred, which puts its left edge at -100.
    EXPECT_FLOAT_EQ(name->Pivot().x, 1);
    // The name's right edge stands at the box's left edge.
    EXPECT_FLOAT_EQ(name->AnchoredPosition().x, -100);
    // The tween is looked up one frame after the update.
    Frame();
    ASSERT_TRUE(group->CurrentTween());
    EXPECT_FLOAT_EQ(group->CurrentTween().Duration(), test.pass);
    RunFor(test.pass / 2);
    EXPECT_GT(name->AnchoredPosition().x, -100);
    // Its left edge reaches the box's right edge, and it starts again.
    RunFor(test.pass / 2 - 0.05);
    EXPECT_NEAR(name->AnchoredPosition().x, 300 + 100, 5);
    // Crosses the end of the pass and lands just after the start of the next one.
    RunFor(0.1);
    EXPECT_LT(name->AnchoredPosition().x, -90);
  }
  // Back to a short name: the scroll stops and the name stands centred.
  group->UpdateUI("Ann");
  RunFor(1);
  EXPECT_FALSE(group->CurrentTween());
  EXPECT_FLOAT_EQ(name->AnchoredPosition().x, 0);
  EXPECT_FALSE(group->mask->Enabled());
}

TEST_F(UIWidgetsTest, TheComingSoonLabelFloatsUpFadesAndHidesUntilShownAgain) {
  WriteContent("scenes/soon.json", R"({"objects": [
    {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
      {"name": "Button", "position": [100, 200, 0], "components": [{"type": "RectTransform"}], "children": [
        {"name": "Soon", "active": false, "components": [{"type": "RectTransform"}, {"type": "Text"},
          {"type": "ComingSoonText", "text": ".:1", "timeToMove": 1, "timeToScale": 0.5, "timeToFadeOut": 0.5,
           "vectorMove": [0, 60, 0]}]}]}]}]})");
  ASSERT_TRUE(engine::scene::LoadScene("soon"));
  SceneObject& label = Find("Canvas/Button/Soon");
  glm::vec3 start = Find("Canvas/Button").Position();
  // The second round proves that the first left nothing behind: the label has to start again on
  // its button, not 60 units above it.
  for (int shown = 0; shown < 2; ++shown) {
    label.GetComponent<game::ComingSoonText>()->SetTextActive();
    EXPECT_TRUE(label.ActiveSelf());
    EXPECT_NEAR(glm::distance(label.Position(), start), 0, 1e-3f);
    // Past the 0.5 second scaling, which ends at 1.2, but still inside the 1 second move.
    RunFor(0.6);
    EXPECT_NEAR(label.LocalScale().x, 1.2f, 1e-4f);
    EXPECT_GT(label.Position().y, start.y);
    // At 1.1 seconds the move is complete and the fade has begun. Reading a missing alpha as 1
    // makes the check fail instead of passing unnoticed.
    RunFor(0.5);
    EXPECT_NEAR(label.Position().y, start.y + 60, 1e-2f);
    EXPECT_LT(engine::ObjectAlpha(label).value_or(1), 1);
    // At 1.6 seconds the half second fade that follows the move is over, and the label has
    // deactivated itself.
    RunFor(0.5);
    EXPECT_FALSE(label.ActiveSelf());
    EXPECT_NEAR(engine::ObjectAlpha(label).value_or(1), 0, 1e-4f);
  }
}

}  // namespace

/*
 * Tests where a tooltip places its panel for targets in different parts of the canvas, and that
 * showing it for another target replaces the live one. The canvas holds three targets anchored at
 * fixed shares of its size, and the expected pivot and offset follow from those shares.
 */
#include "framework/ui/surfaces/base_tooltip.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/world.h"
#include "surfaces_fixture.h"

namespace {

using orvix::BaseTooltip;

class BaseTooltipTest : public surfaces_test::SurfacesTest {
 protected:
  void SetUp() override {
    SurfacesTest::SetUp();
    WriteContent("templates/tooltip.json", R"({"name": "Tip",
      "components": [{"type": "RectTransform"}, {"type": "Popup"}, {"type": "BaseTooltip", "offset": [20, 10]}],
      "children": [{"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [200, 80]}]}]})");
    // Targets at shares of the 750 x 1334 canvas, from its bottom left.
    LoadCanvas(R"({"name": "Tip", "template": "tooltip"})", R"(
      {"name": "Middle", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0.25], "anchorMax": [0.5, 0.25]}]},
      {"name": "RightTop", "components": [{"type": "RectTransform", "anchorMin": [0.9, 0.8], "anchorMax": [0.9, 0.8]}]},
      {"name": "LeftLow", "components": [{"type": "RectTransform", "anchorMin": [0.1, 0.1], "anchorMax": [0.1, 0.1]}]})");
  }
  static engine::SceneObject* Target(const char* name) {
    return engine::World::Get().FindObject(std::string("Canvas/") + name);
  }
  static engine::RectTransform& PanelOf(BaseTooltip& tip) {
    return *tip.Owner().Find("Panel")->GetComponent<engine::RectTransform>();
  }
};

TEST_F(BaseTooltipTest, PlacesItselfByTheThirdItsTargetLiesIn) {
  struct Case {
    const char* target;
    glm::vec2 pivot;
    glm::vec2 shift;  // the offset as applied
  };
  // The pivot's x is the target's share of the width, and its y is 0 for the low targets and 1 for
  // the high one. RightTop, at 0.9 and 0.8, lies in the last third both ways, so its offset of 20,
  // 10 turns into -20, -10.
  const Case cases[] = {
      {"Middle", {0.5f, 0}, {20, 10}},
      {"RightTop", {0.9f, 1}, {-20, -10}},
      {"LeftLow", {0.1f, 0}, {20, 10}},  // the offset points inwards already
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    BaseTooltip* tip = BaseTooltip::Show("Tip", Target(c.target));
    Frame(2);
    engine::RectTransform& panel = PanelOf(*tip);
    EXPECT_NEAR(panel.Pivot().x, c.pivot.x, 1e-4);
    EXPECT_EQ(panel.Pivot().y, c.pivot.y);
    // The anchored position is measured in the parent's space, so the target's canvas position is
    // converted to it before the shift is added.
    glm::vec2 local = panel.ParentRect()->CanvasToLocal(glm::vec2(tip->TargetPosition()));
    EXPECT_NEAR(panel.AnchoredPosition().x, local.x + c.shift.x, 1e-3);
    EXPECT_NEAR(panel.AnchoredPosition().y, local.y + c.shift.y, 1e-3);
    // Each tooltip is gone before the next case, so no case starts by replacing a live one.
    tip->Hide();
    Settle();
  }
}

TEST_F(BaseTooltipTest, ATooltipForAnotherTargetHidesTheLiveOne) {
  BaseTooltip* first = BaseTooltip::Show("Tip", Target("Middle"));
  Settle();
  EXPECT_EQ(BaseTooltip::Ins(), first);
  BaseTooltip* second = BaseTooltip::Show("Tip", Target("LeftLow"));
  // Checked before Settle, while the first tooltip is still on its way out and its pointer can be
  // read.
  EXPECT_TRUE(first->Hiding());
  Settle();
  EXPECT_EQ(BaseTooltip::Ins(), second);
}

}  // namespace

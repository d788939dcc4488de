/*
 * Drives a link label with a simulated pointer and checks which characters are tinted and which
 * addresses are opened. Text metrics made for the test split the label into two links by
 * horizontal position, so the results do not depend on a font. Pointer helpers feed the canvas
 * input and run frames, after which the tests parse the label's markup again to see its colours.
 * The metrics and the link handler are global, so the fixture installs them before building the
 * label and takes them away at the end.
 */
#include "framework/ui/links/open_hyper_link.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_metrics.h"
#include "engine/device/link_opener.h"
#include "engine/scene/world.h"
#include "engine/text/styled_text.h"
#include "framework/framework_test.h"

namespace orvix {
namespace {

// Text whose left two fifths are the link "a" and whose right two fifths are the link "b".
class TwoLinkMetrics : public engine::TextMetrics {
 public:
  glm::vec2 Measure(std::string_view, const engine::TextStyle& style, float) const override {
    return {100, style.fontSize};
  }
  std::optional<std::string> LinkAt(std::string_view, const engine::TextStyle&, glm::vec2 box,
                                    glm::vec2 point) const override {
    if (point.x >= 0 && point.x < box.x * 0.4f) return "a";
    if (point.x > box.x * 0.6f && point.x <= box.x) return "b";
    return std::nullopt;
  }
  // The caret queries have to be overridden, but their answers play no part in these tests.
  engine::CaretPlace CaretAt(std::string_view, const engine::TextStyle&, glm::vec2, int) const override { return {}; }
  int CaretIndexAt(std::string_view, const engine::TextStyle&, glm::vec2, glm::vec2) const override { return 0; }
};

// Each shown character's colour span in the label's markup, or none.
std::vector<std::optional<engine::Color>> Colors(const engine::Text& text) {
  engine::StyledText styled = engine::ParseMarkup(text.GetText());
  std::vector<std::optional<engine::Color>> colors;
  for (int span : styled.colorOf) {
    // A negative index means that the character has no colour span of its own, which is kept apart
    // from any real colour.
    if (span < 0) {
      colors.emplace_back();
      continue;
    }
    glm::vec4 c = styled.colors[static_cast<std::size_t>(span)];
    colors.emplace_back(engine::Color{c.r, c.g, c.b, c.a});
  }
  return colors;
}

// An absent colour matches nothing, and alpha is not compared. The tolerance absorbs the rounding
// of a colour written as hex digits, where one step is 1/255, about 0.004.
bool Near(const std::optional<engine::Color>& a, const engine::Color& b) {
  return a && std::abs(a->r - b.r) < 0.01f && std::abs(a->g - b.g) < 0.01f && std::abs(a->b - b.b) < 0.01f;
}

class OpenHyperLinkTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::SetTextMetrics(std::make_shared<TwoLinkMetrics>());
    // The handler records the address and opens nothing. It captures this fixture, so it has to be
    // removed before the fixture goes away.
    engine::SetLinkHandler([this](std::string_view url) { opened.emplace_back(url); });
    engine::CanvasSystem::Get().SetScreen({750, 1334});
    engine::SceneObject& canvas = engine::World::Get().CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& label = canvas.AddChild("Label");
    // The label is 400 by 100, so the tests' x values fall as follows: 50 on "a", 200 in the gap,
    // 350 on "b" and 600 outside the label.
    label.AddComponent<engine::RectTransform>().Set({0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 100});
    text = &label.AddComponent<engine::Text>([](engine::Text& t) {
      t.SetRichText(true);
      t.SetText("<link=a>A<color=#ff0000>A</color>AA</link> <link=b>BB B</link>");
    });
    link = &label.AddComponent<OpenHyperLink>();
    Frame();
  }
  void TearDown() override {
    engine::SetLinkHandler({});
    engine::SetTextMetrics(nullptr);
    FrameworkTest::TearDown();
  }
  // The frame after the move gives the label the chance to notice the pointer, since the tint is
  // checked right after this call.
  void PointAt(glm::vec2 at) {
    engine::CanvasSystem::Get().Input().PointerMove(at);
    Frame();
  }
  // Press and release happen at the same point with no frame between them, which makes a tap and
  // not a drag.
  void Tap(glm::vec2 at) {
    engine::CanvasSystem::Get().Input().PointerDown(at);
    engine::CanvasSystem::Get().Input().PointerUp(at);
    Frame(2);
  }
  // Which characters carry the hover tint.
  std::string Tinted() const {
    std::string marks;
    for (const std::optional<engine::Color>& color : Colors(*text)) marks += Near(color, link->hoverColor) ? '#' : '.';
    return marks;
  }

  // Both point to components of the label object, which the scene holds; the fixture does not
  // delete them.
  engine::Text* text = nullptr;
  OpenHyperLink* link = nullptr;
  std::vector<std::string> opened;
};

TEST_F(OpenHyperLinkTest, TheLinkUnderThePointerIsTintedAndMovingOntoAnotherRestoresTheFirst) {
  PointAt({600, 50});
  EXPECT_EQ(Tinted(), ".........");
  PointAt({50, 50});
  EXPECT_EQ(Tinted(), "####.....");
  EXPECT_TRUE(link->isLinkHighlighted());
  PointAt({350, 50});
  EXPECT_EQ(Tinted(), ".....##.#") << "the gap in a link takes no tint";
  // Links are numbered from zero in the order of the label, so "b" is 1.
  EXPECT_EQ(link->HoveredLink(), 1);
  PointAt({200, 50});
  EXPECT_EQ(Tinted(), ".........");
  // Character 0 had no colour and character 1 was red, so the two checks cover both kinds of
  // restoring.
  EXPECT_EQ(Colors(*text)[0], std::nullopt) << "its own colour again";
  EXPECT_TRUE(Near(Colors(*text)[1], {1, 0, 0, 1})) << "and its own span";
  // Tinting rewrites the markup, and the link tags have to survive that or later hovers and taps
  // would find nothing.
  EXPECT_EQ(engine::ParseMarkup(text->GetText()).links.size(), 2u);
  EXPECT_FALSE(link->isLinkHighlighted());
}

TEST_F(OpenHyperLinkTest, LeavingALinkPutsBackOnlyTheColoursThatWereSaved) {
  const engine::Color red{1, 0, 0, 1};
  // With the tint off the link still counts as highlighted, but no colours are stored for it.
  link->tintOnHover = false;
  PointAt({50, 50});
  EXPECT_TRUE(link->isLinkHighlighted());
  PointAt({600, 50});
  EXPECT_EQ(Tinted(), ".........") << "nothing was saved, so nothing is restored";
  EXPECT_TRUE(Near(Colors(*text)[1], red));

  link->tintOnHover = true;
  PointAt({50, 50});
  // From here on the colours of four characters are saved, among them the red of character 1.
  EXPECT_EQ(Tinted(), "####.....");
  // The label is rewritten while its link is tinted: its new colours are its own, and none of them was saved.
  text->SetText("<link=a><color=#00ff00>AAAAAA</color>A</link>");
  PointAt({600, 50});
  std::vector<std::optional<engine::Color>> after = Colors(*text);
  // Index 1 was red in the old label, so a late restore would show there. Index 5 lies beyond the
  // old link's four characters, and index 6 is the one the new text leaves uncoloured.
  for (int i : {0, 1, 5}) EXPECT_TRUE(Near(after[static_cast<std::size_t>(i)], {0, 1, 0, 1})) << i;
  EXPECT_EQ(after[6], std::nullopt);
  EXPECT_FALSE(link->isLinkHighlighted());
}

TEST_F(OpenHyperLinkTest, ATapOnALinkOpensItsAddressAndATapBesideOpensNothing) {
  // The three taps hit link "b", the gap and the space outside the label, so a single address may
  // be recorded.
  Tap({350, 50});
  Tap({200, 50});
  Tap({600, 50});
  EXPECT_EQ(opened, std::vector<std::string>{"b"});
}

}  // namespace
}  // namespace orvix

#include "framework/ui/links/open_hyper_link.h"

#include <gtest/gtest.h>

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
  engine::CaretPlace CaretAt(std::string_view, const engine::TextStyle&, glm::vec2, int) const override { return {}; }
  int CaretIndexAt(std::string_view, const engine::TextStyle&, glm::vec2, glm::vec2) const override { return 0; }
};

using Colors = std::vector<std::optional<engine::Color>>;

class OpenHyperLinkTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::SetTextMetrics(std::make_shared<TwoLinkMetrics>());
    engine::SetLinkHandler([this](std::string_view url) { opened.emplace_back(url); });
    engine::CanvasSystem::Get().SetScreen({750, 1334});
    engine::SceneObject& canvas = engine::World::Get().CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& label = canvas.AddChild("Label");
    label.AddComponent<engine::RectTransform>().Set({0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 100});
    text = &label.AddComponent<engine::Text>([](engine::Text& t) {
      t.SetRichText(true);
      t.SetText("<link=a>AAAA</link> <link=b>BB B</link>");
    });
    link = &label.AddComponent<OpenHyperLink>();
    Frame();
  }
  void TearDown() override {
    engine::SetLinkHandler({});
    engine::SetTextMetrics(nullptr);
    FrameworkTest::TearDown();
  }
  void PointAt(glm::vec2 at) {
    engine::CanvasSystem::Get().Input().PointerMove(at);
    Frame();
  }
  void Tap(glm::vec2 at) {
    engine::CanvasSystem::Get().Input().PointerDown(at);
    engine::CanvasSystem::Get().Input().PointerUp(at);
    Frame(2);
  }
  // Which characters carry the hover tint.
  std::string Tinted() const {
    std::string marks;
    const Colors& colors = text->CharacterColors();
    for (std::size_t i = 0; i < 9; ++i) marks += i < colors.size() && colors[i] == link->hoverColor ? '#' : '.';
    return marks;
  }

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
  EXPECT_EQ(link->HoveredLink(), 1);
  PointAt({200, 50});
  EXPECT_EQ(Tinted(), ".........");
  EXPECT_EQ(text->CharacterColors()[0], std::nullopt) << "its own colour again";
  EXPECT_FALSE(link->isLinkHighlighted());
}

TEST_F(OpenHyperLinkTest, LeavingALinkPutsBackOnlyTheColoursThatWereSaved) {
  engine::Color own{1, 0, 0, 1};
  text->SetCharacterColors({std::nullopt, own});
  link->tintOnHover = false;
  PointAt({50, 50});
  EXPECT_TRUE(link->isLinkHighlighted());
  PointAt({600, 50});
  EXPECT_EQ(text->CharacterColors()[1], own) << "nothing was saved, so nothing is restored";

  link->tintOnHover = true;
  PointAt({50, 50});
  text->SetText("<link=a>AAAAAAAA</link>");
  Colors grown = text->CharacterColors();
  grown.resize(8);
  grown[6] = own;
  text->SetCharacterColors(grown);
  PointAt({600, 50});
  Colors after = text->CharacterColors();
  EXPECT_EQ(after[1], own) << "a saved colour comes back";
  EXPECT_EQ(after[0], std::nullopt);
  EXPECT_EQ(after[6], own) << "a character the tint never saved keeps its colour";
}

TEST_F(OpenHyperLinkTest, ATapOnALinkOpensItsAddressAndATapBesideOpensNothing) {
  Tap({350, 50});
  Tap({200, 50});
  Tap({600, 50});
  EXPECT_EQ(opened, std::vector<std::string>{"b"});
}

}  // namespace
}  // namespace orvix

/*
 * Drives a four-page bar with simulated drags and focus calls and checks where the pages come to
 * rest, which are shown and what is announced. BuildPages makes the bar and subscribes the two
 * journals, then the first Frame selects page 0. That first selection reaches onTabSelected but
 * not onPageChanged. A drag or FocusTab then starts a slide that needs further frames to finish,
 * so the tests run up to 40 frames before reading the final state. Tests that loop over cases
 * build a new bar for each one and destroy it afterwards.
 */
#include <gtest/gtest.h>

#include "engine/canvas/scroll_view.h"
#include "framework/ui/controls/tabs/ui_pages.h"
#include "tabs_fixture.h"

namespace {

using orvix::UIPages;

class UIPagesTest : public controls_test::TabsTest {
 protected:
  // The cast holds only after BuildPages, which is what makes bar point at a UIPages; before it,
  // bar is null.
  UIPages& Pages() { return static_cast<UIPages&>(*bar); }
  Built BuildPages(float pageWidth = 750, engine::SceneObject* parent = nullptr) {
    Built built = BuildTabs<UIPages>({"Page0", "Page1", "Page2", "Page3"}, pageWidth, 0, parent);
    // Handlers go in before any frame runs, so a page event raised by the first selection would
    // show up in the journals.
    Pages().onPageWillChange.Add([this](orvix::UITabItem* item) { willChange.push_back(item->Name()); });
    Pages().onPageChanged.Add([this](orvix::UITabItem* item) { changed.push_back(item->Name()); });
    return built;
  }
  // Horizontal offset from the rest position: 0 for the page in view, plus or minus a page width
  // for one waiting beside it.
  static float X(orvix::UITabContent* page) { return page->GetRectTransform().AnchoredPosition().x; }
  // A scroll view around the pages that follows every drag it is given, on both axes.
  engine::ScrollView& MakeOuterScroller() {
    engine::SceneObject& outer = Box(*canvas, "Outer", {0, 0}, {750, 1334}, false);
    engine::SceneObject& content = Box(outer, "OuterContent", {0, 0}, {750, 1334}, false);
    // The content is as large as its viewport, so Unrestricted is what lets it move at all. With
    // inertia off, its position comes from the drag alone and can be compared directly.
    return outer.AddComponent<engine::ScrollView>([&content](engine::ScrollView& view) {
      view.content = content.GetComponent<engine::RectTransform>();
      view.horizontal = true;
      view.movementType = engine::MovementType::Unrestricted;
      view.inertia = false;
    });
  }

  std::vector<std::string> willChange;
  std::vector<std::string> changed;
};

TEST_F(UIPagesTest, AReleaseChangesThePageFromAFifthOfItsWidthAndSnapsBackBelow) {
  struct Case {
    float travel;
    int page;
  };
  // With pages 1000 wide the fifth is 200: a travel of 199 snaps back, while exactly 200 already
  // turns the page, so the limit itself counts.
  const Case cases[] = {{199, 0}, {200, 1}};
  for (const Case& c : cases) {
    Built pages = BuildPages(1000);
    Frame();
    Drag({600, 600}, {600 - c.travel, 600});
    Frame(40);
    std::string what = "travel " + std::to_string(c.travel);
    EXPECT_EQ(Pages().CurrTabIndex(), c.page) << what;
    EXPECT_NEAR(X(pages.contents[c.page]), 0, 1e-3f) << what;
    EXPECT_EQ(Shown(pages), (std::vector<bool>{c.page == 0, c.page == 1, false, false})) << what;
    EXPECT_FALSE(Pages().IsSliding()) << what;
    if (c.page == 1) {
      EXPECT_EQ(changed, (std::vector<std::string>{"Page1"})) << what;
      EXPECT_NEAR(X(pages.contents[0]), -1000, 1e-3f) << what << ": a page width from where the drag began";
    } else {
      EXPECT_TRUE(changed.empty()) << what << ": a snap-back tells nothing";
    }
    pages.root->Destroy();
    // The journal belongs to the fixture and outlives the destroyed bar. Left uncleared, a page
    // change from one case would be counted in the next.
    changed.clear();
    Frame();
  }
}

// The pointer goes 100 to the left, so page 0 moves to -50 and page 1 from 750 to 700. Moving on
// to 800 would put page 0 at +100 by the same half, but with no page on its left it stops at 0.
TEST_F(UIPagesTest, ThePagesFollowHalfThePointersMovementAndShowTheNeighbourItReveals) {
  Built pages = BuildPages();
  Frame();
  Press({600, 600});
  MoveTo({500, 600});
  EXPECT_NEAR(X(pages.contents[0]), -50, 1e-3f);
  EXPECT_TRUE(pages.contents[1]->IsShown());
  EXPECT_NEAR(X(pages.contents[1]), 700, 1e-3f) << "the right neighbour moves with it";
  // Back past the rest position: one event stops exactly there.
  MoveTo({800, 600}, 1);
  EXPECT_NEAR(X(pages.contents[0]), 0, 1e-3f);
  Release();
}

TEST_F(UIPagesTest, PushingPastTheFirstPageOrDraggingVerticallyGoesToTheEnclosingScroller) {
  struct Case {
    const char* name;
    glm::vec2 first;
    glm::vec2 then;
    glm::vec2 outerMoved;
  };
  // The press is at (300, 600). The first case pulls right, where page 0 has no neighbour. The
  // second moves 10 across and 200 up before it turns 210 to the left, and the pages must stay put
  // although that later stretch is horizontal.
  const Case cases[] = {
      {"right on the first page", {500, 600}, {600, 600}, {1, 0}},
      {"mostly vertical, then sideways", {310, 800}, {100, 800}, {0, 1}},
  };
  for (const Case& c : cases) {
    engine::ScrollView& outer = MakeOuterScroller();
    Built pages = BuildPages(750, &outer.content->Owner());
    Frame();
    Press({300, 600});
    MoveTo(c.first);
    MoveTo(c.then);
    // Read before the release, while the gesture is still held, so nothing that happens on letting
    // go enters the comparison.
    glm::vec2 moved = outer.content->AnchoredPosition();
    Release();
    Frame(40);
    EXPECT_NEAR(X(pages.contents[0]), 0, 1e-3f) << c.name;
    EXPECT_EQ(Pages().CurrTabIndex(), 0) << c.name;
    EXPECT_FALSE(pages.contents[1]->IsShown()) << c.name;
    // The dot product picks out the axis named by the case, so movement along the other axis
    // cannot satisfy it.
    EXPECT_GT(glm::dot(moved, c.outerMoved), 50.f) << c.name << ": the enclosing scroller took the gesture";
    outer.Owner().Destroy();
    Frame();
  }
}

TEST_F(UIPagesTest, AHorizontalDragThatStartsInAVerticalListOnThePageTurnsIt) {
  Built pages = BuildPages();
  engine::SceneObject& list = Box(pages.contents[0]->Owner(), "List", {100, 100}, {550, 600});
  // The rows are 1500 high in a 600 high list. Starting at -900 aligns their top edges and leaves
  // 900 to scroll upwards.
  engine::SceneObject& rows = Box(list, "Rows", {0, -900}, {550, 1500});
  auto& scroller = list.AddComponent<engine::ScrollView>([&rows](engine::ScrollView& view) {
    view.content = rows.GetComponent<engine::RectTransform>();
    view.movementType = engine::MovementType::Clamped;
    view.inertia = false;
  });
  Frame();
  Drag({375, 600}, {375, 700});
  // The list follows the finger from where the drag began, past the press's threshold.
  EXPECT_GT(scroller.content->AnchoredPosition().y, -850) << "a vertical drag scrolls the list";
  EXPECT_NEAR(X(pages.contents[0]), 0, 1e-3f);
  // 160 of travel is just above a fifth of the 750 wide page, which is 150, so the release turns
  // it.
  Drag({500, 600}, {340, 600});
  Frame(40);
  EXPECT_EQ(Pages().CurrTabIndex(), 1);
  EXPECT_EQ(Shown(pages), (std::vector<bool>{false, true, false, false}));
}

// Page 3 waits at 750, not at 2250 where its index would put it, so the slide covers one page
// width however far the target is. The index, onTabSelected and onPageWillChange react at once;
// onPageChanged waits for the slide's end, which falls between 20 and 35 frames after the focus.
TEST_F(UIPagesTest, FocusingAFarPageSlidesItInFromBesideTheCurrentOne) {
  Built pages = BuildPages();
  Frame();
  // Drops the "Page0" that the first frame's default selection recorded.
  selected.clear();
  Pages().FocusTab(3);
  EXPECT_EQ(selected, (std::vector<std::string>{"Page3"}));
  EXPECT_EQ(willChange, (std::vector<std::string>{"Page3"}));
  EXPECT_TRUE(changed.empty());
  EXPECT_NEAR(X(pages.contents[3]), 750, 1e-3f) << "right beside page 0";
  EXPECT_EQ(Shown(pages), (std::vector<bool>{true, false, false, true}));
  Pages().FocusTab(1);
  EXPECT_EQ(Pages().CurrTabIndex(), 3) << "a focus during a slide is dropped";
  Frame(20);
  EXPECT_TRUE(changed.empty());
  Frame(15);
  EXPECT_EQ(changed, (std::vector<std::string>{"Page3"}));
  EXPECT_NEAR(X(pages.contents[3]), 0, 1e-3f);
  EXPECT_NEAR(X(pages.contents[0]), -750, 1e-3f);
  EXPECT_EQ(Shown(pages), (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(selected, (std::vector<std::string>{"Page3"}));
}

TEST_F(UIPagesTest, WithoutAnimationAPageChangeIsInstantAndAnnouncesNoStart) {
  Built pages = BuildPages();
  Pages().playAnimation = false;
  Frame();
  Pages().FocusTab(2);
  EXPECT_EQ(Shown(pages), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(changed, (std::vector<std::string>{"Page2"}));
  EXPECT_TRUE(willChange.empty());
  // The first frame's selection is recorded here as "Page0", yet it is absent from the page
  // changes above.
  EXPECT_EQ(selected, (std::vector<std::string>{"Page0", "Page2"}));
}

TEST_F(UIPagesTest, ADragBegunDuringASlideIsIgnoredAndTheOutgoingPageStillHides) {
  Built pages = BuildPages();
  Frame();
  Pages().FocusTab(1);
  Frame(5);
  Press({500, 600});
  // 200 of travel, and 400 by the last move, would be enough to turn a page 750 wide. The drag
  // stays ignored after the slide has ended because it began during it.
  MoveTo({300, 600});
  Frame(30);
  EXPECT_EQ(Shown(pages), (std::vector<bool>{false, true, false, false})) << "the slide's pages were kept";
  EXPECT_NEAR(X(pages.contents[1]), 0, 1e-3f);
  MoveTo({100, 600});
  EXPECT_NEAR(X(pages.contents[1]), 0, 1e-3f) << "the drag moves nothing to its end";
  Release();
  Frame(40);
  EXPECT_EQ(Pages().CurrTabIndex(), 1);
  EXPECT_EQ(Shown(pages), (std::vector<bool>{false, true, false, false}));
}

TEST_F(UIPagesTest, TheReachablePagesEndAtVisiblePage) {
  Built pages = BuildPages();
  Frame();
  Pages().SetVisiblePage(9);
  EXPECT_EQ(Pages().VisiblePage(), 4) << "clamped to the pages there are";
  // The value is a count, not an index: with 1, page 0 is the only reachable page, so FocusTab(1)
  // has no effect.
  Pages().SetVisiblePage(1);
  Pages().FocusTab(1);
  Frame(40);
  EXPECT_EQ(Pages().CurrTabIndex(), 0);
  Drag({600, 600}, {300, 600});
  Frame(40);
  EXPECT_EQ(Pages().CurrTabIndex(), 0) << "a drag past the last reachable page is handed on";
  EXPECT_NEAR(X(pages.contents[0]), 0, 1e-3f);
}

}  // namespace

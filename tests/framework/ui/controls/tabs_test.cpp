/*
 * Exercises the tab bar through taps on its labels, through FocusTab and through tabs added at
 * runtime. Creating the bar selects nothing; the first Frame picks the default item, so most tests
 * run a frame before they act. A selection swaps the contents at once, whereas the cursor needs
 * about 30 frames to reach the new label.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "tabs_fixture.h"

namespace {

using orvix::UITab;

class UITabTest : public controls_test::TabsTest {
 protected:
  // World position, so it can be compared with the position of a label although the two have
  // different parents.
  glm::vec3 CursorPosition() const { return cursorObject->Position(); }
};

TEST_F(UITabTest, TheFirstFrameSelectsTheDefaultItemAlone) {
  Built tabs = BuildTabs<UITab>({"Page0", "Page1", "Page2"}, 750, 1);
  EXPECT_EQ(Shown(tabs), (std::vector<bool>{false, false, false})) << "nothing is selected at creation";
  Frame();
  EXPECT_EQ(Shown(tabs), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(selected, (std::vector<std::string>{"Page1"}));
  EXPECT_EQ(bar->CurrTabIndex(), 1);
  for (int i = 0; i < 3; ++i) {
    bool chosen = i == 1;
    EXPECT_EQ(tabs.items[i]->Selected(), chosen) << i;
    // The selected item's button is switched off, which is why tapping the current tab later in
    // these tests selects nothing.
    EXPECT_EQ(tabs.items[i]->button->interactable, !chosen) << i;
    EXPECT_EQ(tabs.items[i]->switcher->On(), chosen) << i;
    EXPECT_EQ(tabs.items[i]->progressIndicator->Value(), chosen ? 1.f : 0.f) << i;
  }
}

TEST_F(UITabTest, ClickingAnotherItemSwitchesTheContentAndGlidesTheCursorOverTheScrollDuration) {
  Built tabs = BuildTabs<UITab>({"Page0", "Page1", "Page2"});
  Frame(2);
  glm::vec3 atFirst = tabs.items[0]->Owner().Position();
  EXPECT_NEAR(CursorPosition().x, atFirst.x, 1e-3f) << "the cursor sits on the selected label";
  selected.clear();
  Tap(LabelCentre(0));
  EXPECT_TRUE(selected.empty()) << "the selected item takes no clicks";
  Tap(LabelCentre(2));
  EXPECT_EQ(selected, (std::vector<std::string>{"Page2"}));
  EXPECT_EQ(Shown(tabs), (std::vector<bool>{false, false, true}));
  float target = tabs.items[2]->Owner().Position().x;
  // The tap's second frame already moved the cursor one frame's share of the way.
  Frame(13);
  float midway = CursorPosition().x;
  EXPECT_GT(midway, atFirst.x + 100);
  EXPECT_LT(midway, target - 100);
  Frame(16);
  EXPECT_NEAR(CursorPosition().x, target, 1e-3f);
  // The cursor was built 10 wide, so 150 can only come from the label.
  EXPECT_NEAR(cursorObject->GetComponent<engine::RectTransform>()->Size().x, 150, 1e-3f) << "and takes its size";
}

// The two kinds of lookup fail differently: an index out of range is ignored, an unknown name
// throws. Neither one touches the current selection or raises the event, so selected holds just
// the three successful choices.
TEST_F(UITabTest, FocusByNameIndexAndTheErrorsOfAnAbsentItem) {
  Built tabs = BuildTabs<UITab>({"Page0", "", "Page2"});
  Frame();
  bar->FocusTab("");
  EXPECT_EQ(bar->CurrTabItem(), tabs.items[1]) << "the empty name is the first item without content";
  EXPECT_EQ(bar->CurrTabContent(), nullptr);
  bar->FocusTab("Page2");
  EXPECT_EQ(bar->CurrTabIndex(), 2);
  bar->FocusTab(5);
  bar->FocusTab(-1);
  EXPECT_EQ(bar->CurrTabIndex(), 2) << "an index outside the items does nothing";
  try {
    bar->FocusTab("Nowhere");
    // FAIL records the failure and returns from the test, so it does not end up in the handler
    // below.
    FAIL() << "an unknown name is an absent item";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "TabItem is null");
  }
  EXPECT_EQ(bar->CurrTabIndex(), 2);
  EXPECT_EQ(selected, (std::vector<std::string>{"Page0", "", "Page2"}));
}

TEST_F(UITabTest, TheCursorGlideFollowsScaledTime) {
  Built tabs = BuildTabs<UITab>({"Page0", "Page1"});
  Frame(2);
  float start = CursorPosition().x;
  engine::time::SetScale(0);
  bar->FocusTab(1);
  // 40 frames would complete a glide at normal speed. At scale 0 the cursor has not moved, and the
  // same number at scale 1 brings it to its label.
  Frame(40);
  EXPECT_NEAR(CursorPosition().x, start, 1e-3f);
  engine::time::SetScale(1);
  Frame(40);
  EXPECT_NEAR(CursorPosition().x, tabs.items[1]->Owner().Position().x, 1e-3f);
}

TEST_F(UITabTest, AnAddedTabIsHiddenUntilItsClickFocusesIt) {
  Built tabs = BuildTabs<UITab>({"Page0"});
  Frame();
  engine::SceneObject& label = Box(*tabs.root->Find("Labels"), "Extra", {300, 0}, {150, 100});
  auto& button = label.AddComponent<engine::Button>();
  auto& item = label.AddComponent<orvix::UITabItem>([&](orvix::UITabItem& it) { it.button = button; });
  engine::SceneObject& page = Box(*tabs.root->Find("Contents"), "Extra", {0, 0}, {750, 800});
  auto& content = page.AddComponent<orvix::UITabContent>();
  // The default item was selected on the earlier frame, so the new content is hidden here instead
  // of competing with it.
  bar->AddTab(&item, &content);
  EXPECT_FALSE(content.IsShown());
  EXPECT_EQ(bar->TabItems().size(), 2u);
  Frame();
  // The centre of the extra label, which starts at x 300 and is 150 wide. It leaves a gap after
  // the first label, so LabelCentre(1) would miss it.
  Tap({375, 1250});
  EXPECT_EQ(bar->CurrTabItem(), &item);
  EXPECT_TRUE(content.IsShown());
  EXPECT_FALSE(tabs.contents[0]->IsShown());
  bar->UpdateListTab();
  EXPECT_TRUE(item.Selected()) << "gathered again, the current item stays selected";
  EXPECT_FALSE(tabs.items[0]->Selected());
  EXPECT_TRUE(content.IsShown());
}

// The new item already sits below the bar's labels when AddTab is called, so the bar could meet it
// both by gathering its children and through the call. The list must still hold it once. As the
// sole item it has the default index 0, and the first frame selects it.
TEST_F(UITabTest, AnItemAddedBelowTheLabelsOfAnEmptyBarIsListedOnce) {
  Built tabs = BuildTabs<UITab>({});
  engine::SceneObject& label = Box(*tabs.root->Find("Labels"), "Only", {0, 0}, {150, 100});
  auto& button = label.AddComponent<engine::Button>();
  auto& item = label.AddComponent<orvix::UITabItem>([&](orvix::UITabItem& it) { it.button = button; });
  engine::SceneObject& page = Box(*tabs.root->Find("Contents"), "Only", {0, 0}, {750, 800});
  auto& content = page.AddComponent<orvix::UITabContent>();
  bar->AddTab(&item, &content);
  EXPECT_EQ(bar->TabItems().size(), 1u);
  Frame();
  EXPECT_EQ(bar->CurrTabItem(), &item);
  EXPECT_TRUE(content.IsShown());
}

}  // namespace

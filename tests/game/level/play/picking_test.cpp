/*
 * Checks how a finger on the window turns into an item taken: press, slide and release go through
 * the canvas input, and the level answers with a highlight, a light change and an entry in the
 * tray. The fixture lays five items and opens play, and each test then sends pointer events and
 * runs frames between them. Events without a frame in between would not be seen as separate steps.
 * The tests also cover what blocks a pick: empty space, a second finger, a pause, a hint and a
 * tutorial.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/canvas/canvas_input.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene_render/mesh_renderer.h"
#include "framework/tutorial/tutorial_manager.h"
#include "framework/tutorial/tutorial_records.h"
#include "level_fixture.h"

namespace {

using game::ItemController;

class PickingTest : public level_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    LoadLevel(level_test::Tuning());
    // Five different kinds, while a match needs three of one, so no pick here makes items leave
    // the tray and its size equals the number taken.
    laid_ = LayOut({1, 2, 3, 4, 5});
    Manager().inGame = true;
  }
  engine::CanvasInput& Input() { return engine::CanvasSystem::Get().Input(); }
  // Slides the finger there over frames, one move a frame.
  void Slide(glm::vec2 to, int frames) {
    // The target shifts by one pixel on odd frames, so consecutive moves never name the same point
    // and the finger counts as moving throughout. The first move already jumps the whole way.
    for (int i = 0; i < frames; ++i) {
      Input().PointerMove(to + glm::vec2(static_cast<float>(i % 2), 0));
      Frame();
    }
  }
  // Near the top left corner of the 750 by 1334 window, away from the laid items.
  static glm::vec2 Empty() { return {40, 1300}; }
  // A highlighted item is drawn in full light, out of the pile's shade.
  static bool InFullLight(const ItemController& item) {
    // The renderer's flag is the reverse of the answer: an item in full light receives no shadow.
    return !item.Owner().GetComponent<engine::MeshRenderer>()->receivesShadow;
  }
  std::vector<ItemController*> laid_;
};

TEST_F(PickingTest, APressHighlightsAtOnceAndTheReleaseTakesThatItem) {
  Input().PointerDown(ScreenOf(*laid_[1]));
  Frame();
  EXPECT_TRUE(laid_[1]->Outline()) << "the highlight starts on the frame of the press";
  EXPECT_TRUE(InFullLight(*laid_[1]));
  EXPECT_FALSE(laid_[0]->Outline());
  EXPECT_FALSE(InFullLight(*laid_[0]));
  Input().PointerUp(ScreenOf(*laid_[1]));
  Frame();
  EXPECT_TRUE(laid_[1]->inBox);
  EXPECT_FALSE(laid_[1]->Outline());
  EXPECT_FALSE(InFullLight(*laid_[1])) << "the full light ends with the highlight";
  // The item's own flag and the tray's list are separate state, so both are checked.
  ASSERT_EQ(Manager().itemBox.size(), 1u);
  EXPECT_EQ(Manager().itemBox[0].Get(), laid_[1]);
}

TEST_F(PickingTest, TheHighlightFollowsTheFingerOnlyAfterATenthOfASecondOfMovement) {
  Input().PointerDown(ScreenOf(*laid_[0]));
  Frame();
  // Four frames are about 0.07 s, short of the tenth; the six that follow bring the movement to
  // ten frames, about 0.17 s.
  Slide(ScreenOf(*laid_[2]), 4);
  EXPECT_TRUE(laid_[0]->Outline()) << "under the threshold the first item keeps the highlight";
  EXPECT_FALSE(laid_[2]->Outline());
  Slide(ScreenOf(*laid_[2]), 6);
  EXPECT_TRUE(laid_[2]->Outline());
  EXPECT_FALSE(InFullLight(*laid_[0])) << "the light follows the highlight at once";
  EXPECT_TRUE(InFullLight(*laid_[2]));
  // The light changes at once but the outline takes time to go; 12 frames outlast the tuning's
  // hideLineDuration of 0.1.
  Settle(0.2f);
  EXPECT_FALSE(laid_[0]->Outline()) << "the first one's outline has shrunk away";
  Input().PointerUp(ScreenOf(*laid_[2]));
  Frame();
  EXPECT_TRUE(laid_[2]->inBox);
  EXPECT_FALSE(laid_[0]->inBox);
}

TEST_F(PickingTest, EmptySpaceTakesNothingWhetherSlidOntoOrPressed) {
  Input().PointerDown(ScreenOf(*laid_[0]));
  Frame();
  // Ten frames pass the threshold for following the finger, so the highlight has left the item
  // before the release.
  Slide(Empty(), 10);
  Settle(0.2f);
  EXPECT_FALSE(laid_[0]->Outline());
  Input().PointerUp(Empty());
  Frame();
  Tap(Empty());
  // One check serves both the slide and the tap, as a wrong pick by either would still be in the
  // tray.
  EXPECT_TRUE(Manager().itemBox.empty());
}

TEST_F(PickingTest, ASecondFingerClearsTheHighlights) {
  // Highlights the item directly, without a finger, so that its loss can come just from the press
  // with a second finger down.
  laid_[3]->OnClickItem(true);
  Input().SetExtraFingers(1);
  Input().PointerDown(Empty());
  Frame();
  Settle(0.2f);
  EXPECT_FALSE(laid_[3]->Outline());
  Input().PointerUp(Empty());
  Input().SetExtraFingers(0);
  // Frames after the fingers lift show that the release does not take the item that had been
  // highlighted.
  Frame(2);
  EXPECT_TRUE(Manager().itemBox.empty());
}

TEST_F(PickingTest, NothingIsTakenWhilePausedOrDuringAHint) {
  Manager().inGame = false;
  Tap(ScreenOf(*laid_[0]));
  EXPECT_FALSE(laid_[0]->Outline());
  Manager().inGame = true;
  // Play is open again here, so the hint flag alone has to stop the second tap.
  Manager().inHint = true;
  Tap(ScreenOf(*laid_[1]));
  EXPECT_TRUE(Manager().itemBox.empty());
}

TEST_F(PickingTest, AReleaseMissedWhilePausedDoesNotSwallowTheNextTap) {
  Input().PointerDown(ScreenOf(*laid_[0]));
  Frame();
  Manager().inGame = false;
  Input().PointerUp(ScreenOf(*laid_[0]));
  // The release must be processed while play is closed, hence a frame before play opens again.
  Frame();
  Manager().inGame = true;
  // A different item is tapped, so a press left over from the first would show as the wrong item
  // in the tray.
  Tap(ScreenOf(*laid_[4]));
  EXPECT_TRUE(laid_[4]->inBox);
  EXPECT_FALSE(laid_[0]->inBox);
}

TEST_F(PickingTest, TenPicksASecondAreNeverLost) {
  for (int i = 0; i < 5; ++i) {
    // Three frames a pick: press, release, one idle frame.
    Input().PointerDown(ScreenOf(*laid_[static_cast<std::size_t>(i)]));
    Frame();
    Input().PointerUp(ScreenOf(*laid_[static_cast<std::size_t>(i)]));
    // With the press frame this makes three frames a pick, so five picks fit into 15 frames, a
    // quarter of a second.
    Frame(2);
  }
  EXPECT_EQ(Manager().itemBox.size(), 5u);
}

TEST_F(PickingTest, NoTutorialLetsTheFingerPickUnderTheCanvas) {
  engine::SceneObject& cover = engine::World::Get().CreateObject("Cover");
  cover.SetParent(&testing_support::Find("Canvas"), false);
  // Anchors at {0, 0} and {1, 1} with no offsets stretch the cover over the whole canvas, so each
  // tap meets it.
  cover.AddComponent<engine::RectTransform>().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  cover.AddComponent<engine::Image>();
  auto& tutorials = engine::World::Get().CreateObject("Tutorials").AddComponent<orvix::TutorialManager>();
  struct Case {
    const char* tutorial;
    bool taken;
  };
  // Over the pile the canvas is the tutorial's shade; only its hole lets a touch through.
  const Case cases[] = {{nullptr, true}, {"Tutorial level 1", false}, {"Tutorial level 2", false}};
  // Each case taps a fresh item, because the one from the first case is already in the tray.
  std::size_t next = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tutorial ? c.tutorial : "no tutorial");
    tutorials.tutorial = c.tutorial ? std::make_shared<orvix::TutorialDetail>(c.tutorial) : nullptr;
    ItemController& item = *laid_[next++];
    Tap(ScreenOf(item));
    EXPECT_EQ(item.inBox, c.taken);
  }
  // The last case leaves a tutorial running; it is cleared before the scene is torn down.
  tutorials.tutorial = nullptr;
}

}  // namespace

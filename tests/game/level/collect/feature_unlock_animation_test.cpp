/*
 * Plays queued feature unlock animations frame by frame, at 60 frames a second, in a small scene
 * with a canvas, a touch mask and one popup. The tests put buttons in the shared
 * animButtonSequences list, start a pass directly or through UserdataUpdateHandler, and read the
 * mask, the queue and the openings after a chosen number of frames. A button that finishes its
 * animation is opened and leaves the front of the queue; the next one waits until the popup has
 * gone. The remaining cases upset that path with a foreign popup, a button without a face and a
 * destroyed entry.
 */
#include "game/level/collect/feature_unlock_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/surfaces/popups.h"
#include "game/game_test.h"
#include "game/screens/home/ui_base_feature_button.h"
#include "game/state/state_fixture.h"
#include "game/state/userdata_update_handler.h"
#include "logged_errors.h"

namespace game {
namespace {

// A feature whose button opens a plain popup of the game's kind.
class TestFeatureButton : public UIBaseFeatureButton {
 public:
  // Counting comes with a real popup, because the queue reacts to what is on screen: the popup
  // opened here is what holds the next button back.
  void ButtonHandler() override {
    ++opened;
    engine::Popups::Show("Feature");
  }
  int opened = 0;
};

// The unlock animation lasts 1 s: 0.5 + 0.2 + 0.1 + 0.2.
constexpr int kAnimationFrames = 62;

class FeatureUnlockAnimationTest : public state_test::StateTest {
 protected:
  // The content files must be written before LoadScene, which needs the popup template and the
  // scene. The collectDelay of 0.5 s is what the collect pass below doubles into its wait of 1 s.
  void SetUp() override {
    StateTest::SetUp();
    WriteContent("templates/popups/feature_test.json", R"({"name": "Feature", "components": [
      {"type": "RectTransform"}, {"type": "Popup"}, {"type": "BasePopup"}]})");
    WriteContent("GameAssets/GameConfig.json", R"({"collectDelay": 0.5})");
    WriteContent("scenes/home_test.json",
                 R"({"objects": [{"name": "Collector", "components": [{"type": "UserdataUpdateHandler"}]},
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [750, 1334]},
        {"type": "PopupRegistry", "popups": [{"name": "Feature", "template": "popups/feature_test"}]},
        {"type": "MaskRaycastHandler", "maskRaycastImg": "Mask"}],
       "children": [{"name": "Mask", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]})");
    ASSERT_TRUE(engine::scene::LoadScene("home_test"));
    Frame();
  }
  // Builds the root with a child named "Button" that carries the image and the engine button, and
  // adds the feature component only once that face exists. The frame afterwards lets the new
  // component start before a test uses its button member.
  TestFeatureButton& MakeButton(const std::string& name) {
    engine::SceneObject& root = engine::World::Get().CreateObject(name);
    root.SetParent(&testing_support::Find("Canvas"));
    root.AddComponent<engine::RectTransform>();
    engine::SceneObject& face = root.AddChild("Button");
    face.AddComponent<engine::RectTransform>();
    face.AddComponent<engine::Image>();
    face.AddComponent<engine::Button>();
    auto& button = root.AddComponent<TestFeatureButton>();
    Frame();
    return button;
  }
  // Sets the flag and queues the button together, as the tests expect both to change together too:
  // a button that was opened or dropped has the flag cleared and has left the list, a held one
  // keeps both.
  static void Queue(std::vector<UIBaseFeatureButton*> buttons) {
    for (UIBaseFeatureButton* button : buttons) {
      button->isPlayAnimation = true;
      Unlocks().animButtonSequences.emplace_back(*button);
    }
  }
  static FeatureUnlockAnimation& Unlocks() { return *FeatureUnlockAnimation::Ins(); }
  static bool MaskShown() { return testing_support::Find("Canvas/Mask").ActiveSelf(); }
  // Takes the front of the visible popups without a check, so a test may call it only while a
  // popup is showing.
  static void CloseTopPopup() { engine::Popups::Visible().front()->Hide(true); }
};

TEST_F(FeatureUnlockAnimationTest, QueuedFeaturesOpenOneAfterAnotherEachOnceThePlayerHasClosedTheLast) {
  TestFeatureButton& first = MakeButton("First");
  TestFeatureButton& second = MakeButton("Second");
  Queue({&first, &second});

  Unlocks().PlayUnlockFeatureAnimation();
  EXPECT_TRUE(MaskShown());
  EXPECT_TRUE(first.button->Owner().ActiveSelf());
  EXPECT_EQ(first.button->Owner().LocalScale().x, 0);
  // 30 frames are 0.5 s, the end of the first of the four stages, where the scale stands above 1
  // before it settles. The remaining 32 frames bring the total to 62, or 1.03 s, just past the
  // end.
  Frame(30);
  EXPECT_GT(first.button->Owner().LocalScale().x, 1) << "it overshoots on its way in";
  Frame(kAnimationFrames - 30);

  EXPECT_EQ(first.opened, 1);
  EXPECT_FALSE(first.isPlayAnimation);
  EXPECT_FALSE(MaskShown());
  ASSERT_EQ(Unlocks().animButtonSequences.size(), 1u);
  EXPECT_EQ(Unlocks().animButtonSequences.front().Get(), &second);
  // Two seconds are twice the length of an animation, so a second button that did not wait for the
  // popup would have opened by now.
  Frame(120);
  EXPECT_EQ(second.opened, 0) << "the first feature's popup is still open";

  CloseTopPopup();
  // 3 frames are 0.05 s, short of the 0.1 s pause; 6 more make 0.15 s, past it, so the mask must
  // be down at the first check and up at the second.
  Frame(3);
  EXPECT_FALSE(MaskShown()) << "the next starts 0.1 s after the popup has gone";
  Frame(6);
  EXPECT_TRUE(MaskShown());
  Frame(kAnimationFrames);
  EXPECT_EQ(second.opened, 1);
  EXPECT_TRUE(Unlocks().animButtonSequences.empty());
  EXPECT_NEAR(second.button->Owner().LocalScale().x, 1, 1e-4f);
}

// A popup on screen when the animation ends keeps the feature shut and the button first in the queue; the touch
// mask raised for the animation goes down all the same, and the next pass plays the button again.
TEST_F(FeatureUnlockAnimationTest, APopupShowingAsTheAnimationEndsKeepsTheButtonQueuedAndLowersTheMask) {
  TestFeatureButton& button = MakeButton("Feature");
  Queue({&button});
  Unlocks().PlayUnlockFeatureAnimation();
  // The popup appears 0.33 s into the animation, so it interrupts nothing at the start and is met
  // only when the button is about to open.
  Frame(20);
  engine::Popups::Show("Feature");
  Frame(kAnimationFrames);

  EXPECT_EQ(button.opened, 0);
  EXPECT_TRUE(button.isPlayAnimation);
  ASSERT_EQ(Unlocks().animButtonSequences.size(), 1u);
  EXPECT_FALSE(MaskShown()) << "no touch may stay blocked behind the popup";

  CloseTopPopup();
  // Half a second is well over the 0.1 s pause of a running chain, which shows that closing this
  // popup restarts nothing by itself.
  Frame(30);
  EXPECT_EQ(button.opened, 0) << "the chain waits for the next pass";
  Unlocks().PlayUnlockFeatureAnimation();
  Frame(kAnimationFrames);
  EXPECT_EQ(button.opened, 1);
  EXPECT_TRUE(Unlocks().animButtonSequences.empty());
}

// A button without its face is a fault of the scene: it is logged and leaves the queue, and the mask comes down.
TEST_F(FeatureUnlockAnimationTest, AFeatureWithoutItsButtonIsLoggedAndLeavesTheQueue) {
  engine::SceneObject& root = engine::World::Get().CreateObject("Faceless");
  root.SetParent(&testing_support::Find("Canvas"));
  root.AddComponent<engine::RectTransform>();
  auto& faceless = root.AddComponent<TestFeatureButton>();
  TestFeatureButton& next = MakeButton("Next");
  Queue({&faceless, &next});

  // The expectation has to be in place before the pass that logs the error.
  testing_support::ExpectLoggedError("The feature button Faceless has no button to show");
  Unlocks().PlayUnlockFeatureAnimation();
  Frame(10);
  EXPECT_FALSE(MaskShown());
  EXPECT_FALSE(faceless.isPlayAnimation);
  ASSERT_EQ(Unlocks().animButtonSequences.size(), 1u);
  EXPECT_EQ(Unlocks().animButtonSequences.front().Get(), &next);
  // The faceless entry ends its pass: after 10 frames, 0.17 s, the next button has not started,
  // and it takes this second call to play it.
  Unlocks().PlayUnlockFeatureAnimation();
  Frame(kAnimationFrames);
  EXPECT_EQ(next.opened, 1);
}

// The pending-rewards pass plays the queue after the gains and gives it two collect delays before it ends.
TEST_F(FeatureUnlockAnimationTest, ACollectPassPlaysTheQueueBeforeItEnds) {
  TestFeatureButton& button = MakeButton("Feature");
  Queue({&button});
  UserdataUpdateHandler& collector = *UserdataUpdateHandler::Ins();
  int done = 0;
  collector.onAnimDone.Add([&done] { ++done; });

  collector.UpdateUserData(true, 0);
  Frame(3);
  EXPECT_TRUE(button.button->Owner().ActiveSelf()) << "the unlock animation runs";
  EXPECT_TRUE(MaskShown());
  // 53 frames in all are 0.88 s, inside the wait of 1 s; the 20 that follow make 73, or 1.22 s, by
  // which time the pass must have ended exactly once.
  Frame(50);
  EXPECT_EQ(done, 0) << "the pass waits 2 x 0.5 s for the animation";
  Frame(20);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(button.opened, 1);
  EXPECT_FALSE(MaskShown());
}

TEST_F(FeatureUnlockAnimationTest, AnEmptyQueueLeavesTheMaskAsItWas) {
  engine::Handle<UIBaseFeatureButton> gone;
  {
    // The reference lives only in this block, so nothing below can reach the button through it
    // after its object is destroyed; the handle is what remains.
    TestFeatureButton& button = MakeButton("Gone");
    gone = engine::Handle<UIBaseFeatureButton>(button);
  }
  Unlocks().PlayUnlockFeatureAnimation();
  EXPECT_FALSE(MaskShown());
  // The mask is raised by hand so that a pass which lowered it without playing anything would be
  // noticed.
  testing_support::Find("Canvas/Mask").SetActive(true);
  Unlocks().animButtonSequences.push_back(gone);
  testing_support::Find("Canvas/Gone").Destroy();
  // The destruction gets a frame to take effect before the queue is played with its dead entry.
  Frame();
  Unlocks().PlayUnlockFeatureAnimation();
  EXPECT_TRUE(MaskShown()) << "a dead first entry plays nothing";
}

}  // namespace
}  // namespace game

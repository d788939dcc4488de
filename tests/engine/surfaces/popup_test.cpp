/*
 * Shows popups on a loaded canvas and follows them through showing, queueing, tapping and hiding.
 * The PhaseLog component in the templates writes the phases and button notes into a shared
 * journal, which the tests compare with the expected order. SetUp writes the templates and the
 * scene with its registry, loads it, runs one frame and empties the journal, so a test sees only
 * its own entries. A popup passes through its phases as frames go by, unless it is hidden at once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/core/time.h"
#include "engine/scene/scene_loader.h"
#include "engine/surfaces/popups.h"
#include "logged_errors.h"
#include "surface_journal.h"

namespace {

using engine::Popup;
using engine::Popups;
using engine::PopupShowMode;
using engine::SurfaceState;
using surfaces_testing::journal;
using Journal = std::vector<std::string>;

class PopupTest : public canvas_testing::CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    // Has to come before the scene loads, because the templates and the scene name PhaseLog as a
    // component type.
    surfaces_testing::RegisterPhaseLog();
    // A panel of 400 x 300 in the middle of the screen, with an Ok button of 200 x 100 in its middle.
    WriteContent("templates/popups/notice.json", R"({
      "name": "Notice",
      "components": [{"type": "RectTransform"}, {"type": "Popup"}, {"type": "PhaseLog"}],
      "children": [{"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [400, 300]}, {"type": "Image"}],
        "children": [{"name": "Ok", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]}, {"type": "Image"},
          {"type": "Button", "onClick": [{"target": "^", "method": "Note", "argument": "ok"}]}]}]}]
    })");
    // A frame of its own, as a shared popup frame template gives, with the popup added on top.
    WriteContent("templates/popups/frame.json", R"({"name": "Frame", "components": [{"type": "RectTransform"}],
      "children": [{"name": "Backdrop", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                   {"name": "Panel", "components": [{"type": "RectTransform"}]}]})");
    WriteContent("templates/popups/framed.json",
                 R"({"template": "popups/frame", "components": [{"type": "Popup"}, {"type": "PhaseLog"}]})");
    // A template that loads but has no Popup component, for the failure test at the end.
    WriteContent("templates/popups/broken.json", R"({"name": "Broken", "components": [{"type": "RectTransform"}]})");
    // Notice and Reward share a template, and the journal tells them apart by the registered name.
    // The object Behind fills the whole screen and notes the taps that get past the popups.
    WriteContent("scenes/popups.json", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "PopupRegistry", "popups": [{"name": "Notice", "template": "popups/notice"},
                                             {"name": "Reward", "template": "popups/notice"},
                                             {"name": "Framed", "template": "popups/framed"},
                                             {"name": "Broken", "template": "popups/broken"}]}],
       "children": [{"name": "Behind", "components": [
         {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         {"type": "Image"}, {"type": "Button", "onClick": [{"target": ".", "method": "Note", "argument": "tapped"}]},
         {"type": "PhaseLog"}]}]}
    ]})");
    ASSERT_TRUE(engine::scene::LoadScene("popups"));
    Frame();
    // Drops what the components of the scene itself, such as the log on Behind, have written so
    // far.
    journal.clear();
  }

  static bool Contains(const std::string& entry) { return std::ranges::find(journal, entry) != journal.end(); }
  static int SiblingIndex(Popup* popup) { return popup->Owner().SiblingIndex(); }

  // The middle of the screen, where the Ok button lies.
  static constexpr glm::vec2 kMiddle{375, 667};
};

TEST_F(PopupTest, PhasesFollowStartAndRunInRealTimeUntilTheInstanceIsDestroyed) {
  // Game time stands still for the whole test, so the phases can finish only if they run on real
  // time.
  engine::time::SetScale(0);
  Popup* popup = Popups::Show("Notice");
  ASSERT_TRUE(popup);
  EXPECT_EQ(journal, (Journal{"Notice create", "Notice enable"}));
  // Set between Show and the first frame: the "x" in the entries from start onwards shows that a
  // caller can still prepare the popup before it appears.
  popup->GetComponent<surfaces_testing::PhaseLog>()->label = "x";
  EXPECT_EQ(popup->State(), SurfaceState::Hidden);
  EXPECT_FALSE(popup->TakesTaps());

  Frame();
  EXPECT_EQ(journal, (Journal{"Notice create", "Notice enable", "Notice start x", "Notice show-start x"}));
  EXPECT_TRUE(popup->TakesTaps());
  // The panel grows from 0.8 past its size and back, as a back ease does.
  float smallest = 2, largest = 0;
  // Samples the scale before each frame. At frame 10 the show must still be running, and after 20
  // it must have ended.
  for (int frame = 0; frame < 20; ++frame) {
    smallest = std::min(smallest, popup->Panel().LocalScale().x);
    largest = std::max(largest, popup->Panel().LocalScale().x);
    if (frame == 10) EXPECT_EQ(popup->State(), SurfaceState::Showing);
    Frame();
  }
  // The first sample is taken after a frame has already run, so the scale has left its starting
  // value of 0.8.
  EXPECT_GT(smallest, 0.8f);
  EXPECT_LT(smallest, 0.9f);
  EXPECT_GT(largest, 1.01f);
  EXPECT_EQ(journal.back(), "Notice show-finish x");
  EXPECT_FLOAT_EQ(popup->Panel().LocalScale().x, 1.f);
  EXPECT_FLOAT_EQ(popup->GetComponent<engine::CanvasGroup>()->alpha, 1.f);

  // The popup is destroyed once its hide ends, so from then on the handle is asked and not the
  // pointer.
  engine::Handle<Popup> handle(popup);
  popup->Hide();
  EXPECT_EQ(journal.back(), "Notice hide-start x");
  EXPECT_FALSE(popup->TakesTaps());
  // Five frames are too few for the hide to end; the ten after that complete it.
  Frame(5);
  EXPECT_TRUE(handle);
  Frame(10);
  EXPECT_EQ(journal.back(), "Notice hide-finish x");
  EXPECT_FALSE(handle);
}

TEST_F(PopupTest, QueueShowsOneAtATimeWhileImmediatePopupsDrawOnTopAndNeverCount) {
  // Writes the queue's length into the same journal, which puts the changes in order with the
  // popups' phases.
  Popups::QueueChanged().Add([] { journal.push_back("queue " + std::to_string(Popups::QueueCount())); });
  Popup* first = Popups::Show("Notice");
  Popup* second = Popups::Show("Reward");
  // The count includes the popup at the front, about to show, and not just the waiting one.
  EXPECT_EQ(Popups::QueueCount(), 2);
  Frame(20);
  EXPECT_EQ(first->State(), SurfaceState::Shown);
  EXPECT_EQ(second->State(), SurfaceState::Hidden);
  EXPECT_FALSE(Contains("Reward show-start"));

  Popup* over = Popups::Show("Notice", PopupShowMode::Immediate);
  Frame(20);
  EXPECT_EQ(over->State(), SurfaceState::Shown);
  EXPECT_EQ(Popups::QueueCount(), 2);
  // A higher sibling index draws later and so lies on top.
  EXPECT_GT(SiblingIndex(over), SiblingIndex(first));

  first->Hide();
  Frame(5);
  EXPECT_FALSE(Contains("Reward show-start"));
  Frame(10);
  // The next one begins in the same step as the first one's hide-finish, and still under the unqueued one.
  auto finished = std::ranges::find(journal, "Notice hide-finish");
  ASSERT_NE(finished, journal.end());
  // The queue shrinks first and the next popup starts afterwards, with nothing in between, so a
  // listener already sees the new length when the next one begins.
  EXPECT_EQ(Journal(finished, finished + 3), (Journal{"Notice hide-finish", "queue 1", "Reward show-start"}));
  EXPECT_GT(SiblingIndex(over), SiblingIndex(second));

  // Hidden without the animation: the count is down before another frame runs.
  second->Hide(true);
  EXPECT_EQ(Popups::QueueCount(), 0);
  Journal notices;
  std::ranges::copy_if(journal, std::back_inserter(notices), [](const auto& e) { return e.starts_with("queue"); });
  // Up to 2 with the two queued popups, then down as each of them ends. The immediate one leaves
  // no entry.
  EXPECT_EQ(notices, (Journal{"queue 1", "queue 2", "queue 1", "queue 0"}));
  EXPECT_EQ(Popups::Visible(), std::vector<Popup*>{over});
}

TEST_F(PopupTest, TapsReachThePopupOnlyUntilItsHideBegins) {
  Popup* popup = Popups::Show("Notice", PopupShowMode::Immediate);
  Frame(20);
  Tap(kMiddle);
  Tap({40, 40});  // on the backdrop, which keeps the tap from the screen behind
  EXPECT_EQ(journal.back(), "Notice ok");
  EXPECT_FALSE(Contains("Behind tapped"));

  popup->Hide();
  // Once the hide has begun neither the button nor the backdrop catches the tap, so it reaches the
  // object behind.
  Tap(kMiddle);
  // Makes sure the popup was still on the screen; had it been gone already, the tap would prove
  // nothing.
  EXPECT_EQ(popup->State(), SurfaceState::Hiding);
  EXPECT_EQ(std::ranges::count(journal, "Notice ok"), 1);
  EXPECT_EQ(journal.back(), "Behind tapped");
}

TEST_F(PopupTest, HideAllClearsTheScreenAndDropsWaitingPopupsWithTheirHidePhases) {
  Popups::Show("Notice");
  Popups::Show("Reward");
  Popups::Show("Notice", PopupShowMode::Immediate);
  Frame(20);
  EXPECT_TRUE(Popups::IsAnyVisible());
  // Three were asked for, but Reward is still waiting in the queue and does not count as visible.
  EXPECT_EQ(Popups::Visible().size(), 2u);

  Popups::HideAll(true);
  EXPECT_FALSE(Popups::IsAnyVisible());
  EXPECT_EQ(Popups::QueueCount(), 0);
  // A waiting popup gets its hide phases although it was never shown, so code that relies on
  // hide-finish still runs.
  EXPECT_TRUE(Contains("Reward hide-finish"));
  EXPECT_FALSE(Contains("Reward show-start"));
  Frame(20);
  EXPECT_FALSE(Contains("Reward show-start"));
  // Only Behind is left under the canvas, so the instances are gone too.
  EXPECT_EQ(engine::World::Get().FindObject("Canvas")->ChildCount(), 1);
}

TEST_F(PopupTest, AutoHideCountsFromTheEndOfTheShow) {
  Popup* popup = Popups::Show("Notice", PopupShowMode::Immediate);
  popup->SetAutoHide(0.5f);
  // 0.25 s of show plus 0.5 s of waiting make 0.75 s. At 60 frames a second, 40 frames (0.67 s)
  // fall short of that and 50 (0.83 s) pass it.
  Frame(40);  // the show takes about 0.25 s
  EXPECT_EQ(popup->State(), SurfaceState::Shown);
  Frame(10);
  EXPECT_TRUE(Contains("Notice hide-start"));
}

TEST_F(PopupTest, PanelAndBackdropOfTheTemplateAreUsedWhenItHasThem) {
  Popup* framed = Popups::Show("Framed");
  EXPECT_EQ(&framed->Panel(), framed->Owner().Find("Panel"));
  EXPECT_EQ(framed->Backdrop(), framed->Owner().Find("Backdrop"));
  // Just the template's own two children: nothing was added beside them.
  EXPECT_EQ(framed->Owner().ChildCount(), 2);

  // This template has a panel but no backdrop, so one is made. It must be the first child to be
  // drawn beneath the panel.
  Popup* made = Popups::Show("Notice");
  ASSERT_TRUE(made->Backdrop());
  EXPECT_EQ(made->Backdrop()->SiblingIndex(), 0);
  EXPECT_EQ(made->Backdrop()->GetComponent<engine::Image>()->color, made->backdropColor);
}

TEST_F(PopupTest, NamesWithoutAUsableTemplateGiveNoPopup) {
  struct Case {
    const char* name;
    const char* error;
  };
  // A name that is not in the registry gives null without an error, while a registered template
  // without a Popup also logs one.
  const Case cases[] = {{"Missing", nullptr}, {"Broken", "template popups/broken has no Popup component"}};
  for (const Case& c : cases) {
    if (c.error) testing_support::ExpectLoggedError(c.error);
    EXPECT_EQ(Popups::Show(c.name), nullptr) << c.name;
    EXPECT_EQ(testing_support::PendingExpectedErrors(), 0) << c.name;
  }
  EXPECT_EQ(Popups::QueueCount(), 0);
  // The failed attempts leave no half-built object under the canvas.
  EXPECT_EQ(engine::World::Get().FindObject("Canvas")->ChildCount(), 1);

  testing_support::ExpectLoggedError("template popups/broken has no Popup component");
  // Preloading reports failure because one of the registered templates is unusable, and logs the
  // same error as showing it does.
  EXPECT_FALSE(Popups::Preload());
  EXPECT_EQ(testing_support::PendingExpectedErrors(), 0);
}

}  // namespace

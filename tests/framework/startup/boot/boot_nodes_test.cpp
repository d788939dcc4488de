/*
 * Tests the two nodes that show the boot's progress and status, by sending them messages directly,
 * without a loader. Both tests start with the visible part hidden, run a frame, send a message and
 * check that it appears with the right content. The status test also lets a ticker run to follow
 * the dots behind the text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/locale/localization.h"
#include "engine/scene/world.h"
#include "engine/surfaces/progress_bar.h"
#include "framework/foundation/scene/tick_interval.h"
#include "framework/framework_test.h"
#include "framework/startup/boot/boot_messages.h"
#include "framework/startup/boot/boot_progress_node.h"
#include "framework/startup/boot/boot_status_node.h"

namespace orvix {
namespace {

class BootNodesTest : public testing_support::FrameworkTest {};

TEST_F(BootNodesTest, TheProgressBarShowsOnTheFirstMessageAndFollowsTheProgress) {
  engine::SceneObject& root = engine::World::Get().CreateObject("Progress");
  engine::SceneObject& barObject = root.AddChild("Bar");
  engine::ProgressBar& bar = barObject.AddComponent<engine::ProgressBar>();
  // Hidden at first, so that it can only become visible through a message the node has heard.
  barObject.SetActive(false);
  BootProgressNode& node = root.AddComponent<BootProgressNode>();
  node.progressIndicator = &bar;
  Frame();
  // Sent before the matching message; once the bar is shown, a wrongly heard name could no longer
  // be told by its visibility.
  ProgressMessage::SendEvent("other", 0.9f, "");
  EXPECT_FALSE(barObject.ActiveSelf()) << "another name is not heard";
  ProgressMessage::SendEvent("progressUpdate", 0.5f, "");
  EXPECT_TRUE(barObject.ActiveSelf());
  EXPECT_FLOAT_EQ(bar.Value(), 0.5f);
}

// The number of dots runs 0, 1, 2, 3 and back to 0. The first tick after a new status still shows
// none, so five ticks cover one round and its restart.
TEST_F(BootNodesTest, TheStatusIsTranslatedAndItsDotsCycleWithTheTicker) {
  WriteContent("locale/languages.json", R"({"fallback": "en", "languages": [{"code": "en", "name": "English"}]})");
  WriteContent("locale/en.json", R"({"TXT_SIGNING_IN": "Signing in"})");
  engine::Localization::Get().Load();
  engine::SceneObject& root = engine::World::Get().CreateObject("Status");
  root.AddComponent<engine::RectTransform>();
  engine::SceneObject& labelObject = root.AddChild("Label");
  labelObject.AddComponent<engine::RectTransform>();
  engine::Text& label = labelObject.AddComponent<engine::Text>();
  labelObject.SetActive(false);
  TickInterval& ticker = root.AddComponent<TickInterval>();
  // Half a second is 30 frames at 60 Hz. Five runs of 31 are 155 frames, about 2.58 s, which holds
  // five ticks and not a sixth.
  ticker.interval = 0.5f;
  BootStatusNode& node = root.AddComponent<BootStatusNode>();
  node.statusText = &label;
  Frame();
  EventMessage::SendEvent("bootStatus", "TXT_SIGNING_IN");
  EXPECT_TRUE(labelObject.ActiveSelf());
  EXPECT_EQ(label.GetText(), "Signing in");
  std::vector<std::string> shown;
  for (int tick = 0; tick < 5; ++tick) {
    Frame(31);  // one tick a run, whatever the rounding of the clock
    shown.push_back(label.GetText());
  }
  EXPECT_EQ(shown,
            (std::vector<std::string>{"Signing in", "Signing in.", "Signing in..", "Signing in...", "Signing in"}));
  // Not a key in en.json; it is sent in the middle of the ticking, where the count has to go back
  // to zero.
  EventMessage::SendEvent("bootStatus", "Nearly");
  EXPECT_EQ(node.dot, 0) << "a new status starts without dots";
}

}  // namespace
}  // namespace orvix

/*
 * Runs count-downs on components loaded from a scene file and watches their label and end event.
 * StartWithDuration shows the full time at once, and a ticker then takes off a second about every
 * 60 frames. The end is raised one tick after the label reaches zero. FramesToChange measures
 * these steps in frames, with a tolerance of one.
 */
#include "framework/ui/countdown/ui_count_down_time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/text.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "framework/foundation/scene/tick_interval.h"
#include "framework/framework_test.h"

namespace {

using orvix::UICountDownTime;

class UICountDownTimeTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // The "." makes the clock write to the Text on its own object, where Shown reads it. The
    // second object has no label at all.
    WriteContent("scenes/clock.json", R"({"objects": [
      {"name": "Clock", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "UICountDownTime", "timeText": "."}]},
      {"name": "Silent", "components": [{"type": "UICountDownTime"}]}]})");
    ASSERT_TRUE(engine::scene::LoadScene("clock"));
    clock_ = Find("Clock");
    clock_->OnEndCountdown.Add([this] { ++ends_; });
  }
  // Expects an object of that name with the component on it; neither lookup is checked for null.
  static UICountDownTime* Find(const char* name) {
    return engine::World::Get().FindObject(name)->GetComponent<UICountDownTime>();
  }
  std::string Shown() const { return clock_->Owner().GetComponent<engine::Text>()->GetText(); }
  // Frames until the text changes, at most `limit`; the count run.
  int FramesToChange(int limit = 400) {
    const std::string before = Shown();
    const int endsBefore = ends_;
    for (int frames = 1; frames <= limit; ++frames) {
      Frame();
      // The end counts as a change too, because the label stays at "00:00" when it is raised. If
      // nothing happens the result is the limit, 400, far outside the 60 that the tests expect.
      if (Shown() != before || ends_ != endsBefore) return frames;
    }
    return limit;
  }

  UICountDownTime* clock_ = nullptr;
  int ends_ = 0;
};

TEST_F(UICountDownTimeTest, CountsDownOnTheTickerAndEndsOneTickAfterReachingZero) {
  EXPECT_EQ(clock_->Owner().GetComponents<orvix::TickInterval>().size(), 1u) << "the ticker comes with it";
  clock_->StartWithDuration(2);
  EXPECT_EQ(Shown(), "00:02");
  EXPECT_NEAR(FramesToChange(), 60, 1);
  EXPECT_EQ(Shown(), "00:01");
  EXPECT_NEAR(FramesToChange(), 60, 1);
  EXPECT_EQ(Shown(), "00:00");
  EXPECT_TRUE(clock_->Counting());
  EXPECT_EQ(ends_, 0) << "the end comes on the next tick";
  EXPECT_NEAR(FramesToChange(), 60, 1);
  EXPECT_EQ(ends_, 1);
  Frame(300);
  EXPECT_EQ(ends_, 1) << "once per start";
  EXPECT_FALSE(clock_->Counting());
}

TEST_F(UICountDownTimeTest, AStartWithNothingLeftChangesNothingAndAStartReplacesTheRunningOne) {
  clock_->StartWithDuration(3);
  Frame(70);
  // One tick has passed after 70 frames, leaving 2 seconds. Starts with zero or a negative time
  // must neither reset nor end that count-down.
  clock_->StartWithDuration(0);
  clock_->StartWithDuration(-5);
  EXPECT_EQ(Shown(), "00:02");
  EXPECT_NEAR(clock_->Seconds(), 2, 0.05);
  clock_->StartWithDuration(10);
  EXPECT_EQ(Shown(), "00:10");
  // 250 frames are four ticks, so 10 becomes 6. The first count-down would have ended after about
  // 240 frames in all, and 320 have run by now, so a leftover of it would have raised the end.
  Frame(60 * 4 + 10);
  EXPECT_EQ(ends_, 0) << "the replaced count-down never ends";
  EXPECT_EQ(Shown(), "00:06");
}

TEST_F(UICountDownTimeTest, AHiddenCountDownCatchesUpWithRealTimeAndNeverGoesBelowZero) {
  clock_->StartWithDuration(2);
  clock_->Owner().SetActive(false);
  // Ten seconds pass for a count-down of two. On return it shows zero instead of -8, and the end
  // still waits for the next tick rather than coming with the activation.
  Frame(600);
  EXPECT_EQ(ends_, 0);
  clock_->Owner().SetActive(true);
  Frame();
  EXPECT_EQ(Shown(), "00:00");
  EXPECT_EQ(clock_->Seconds(), 0);
  EXPECT_EQ(ends_, 0);
  EXPECT_NEAR(FramesToChange(), 60, 1);
  EXPECT_EQ(ends_, 1);
}

TEST_F(UICountDownTimeTest, WithoutALabelTheEndIsStillRaised) {
  UICountDownTime* silent = Find("Silent");
  int ends = 0;
  silent->OnEndCountdown.Add([&ends] { ++ends; });
  silent->StartWithDuration(1);
  // Zero is reached after about 60 frames and the end follows at about 120, so 130 leaves a small
  // margin.
  Frame(130);
  EXPECT_EQ(ends, 1);
}

TEST_F(UICountDownTimeTest, RoundsHalvesToEvenAndFormatsMinutesHoursAndDays) {
  // 58.5 goes down to 58 and 59.5 up to 60, which carries into "01:00". Hours appear from 3600 and
  // days from 86400: 90061 is one day, one hour, one minute and one second.
  const std::vector<std::pair<float, std::string>> cases = {
      {0, "00:00"},       {58.5f, "00:58"},   {59.5f, "01:00"},       {59.4f, "00:59"},
      {3600, "01:00:00"}, {3661, "01:01:01"}, {86400, "1d 00:00:00"}, {90061, "1d 01:01:01"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(clock_->ToTimeFormat(seconds), text) << seconds;
}

}  // namespace

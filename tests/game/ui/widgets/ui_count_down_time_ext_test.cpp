/*
 * Checks how a countdown turns a number of seconds into text, first through HourFormat with a
 * table of edge cases and then through a running countdown writing to its text component. The
 * fixture puts both components on one object and connects them by hand, and the world owns that
 * object, so the pointers kept here are only borrowed.
 */
#include "game/ui/widgets/ui_count_down_time_ext.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/game_test.h"

namespace game {
namespace {

class UICountDownTimeExtTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::SceneObject& object = engine::World::Get().CreateObject("Countdown");
    object.AddComponent<engine::RectTransform>();
    text_ = &object.AddComponent<engine::Text>();
    countdown_ = &object.AddComponent<UICountDownTimeExt>();
    countdown_->timeText = *text_;
  }

  engine::Text* text_ = nullptr;
  UICountDownTimeExt* countdown_ = nullptr;
};

struct FormatCase {
  double seconds;
  bool dayFormat;
  const char* shown;
};

TEST_F(UICountDownTimeExtTest, ShowsDaysAndHoursHoursAndMinutesOrMinutesAndSeconds) {
  // Smaller units are cut off, not rounded: 3661 loses its last second. Milliseconds are rounded
  // before that, so 59.9996 becomes 60.000 and shows a full minute. Negative and undefined input
  // counts as zero.
  const FormatCase cases[] = {
      {0, false, "00m 00s"},
      {59, false, "00m 59s"},
      {59.4, false, "00m 59s"},
      {59.9996, false, "01m 00s"},  // a span holds whole milliseconds
      {3599, false, "59m 59s"},
      {3600, false, "1h 00m"},
      {3661, false, "1h 01m"},
      {86399, false, "23h 59m"},
      {90000, false, "25h 00m"},  // a day or more keeps its hours
      {-5, false, "00m 00s"},
      {std::numeric_limits<double>::quiet_NaN(), false, "00m 00s"},
      {90000, true, "1d 1h"},
      {3599, true, "0d 0h"},
      {86400 * 3 + 3600 * 23 + 59, true, "3d 23h"},
      {1e300, true, "3703703d 16h"},  // saturates rather than overflowing
  };
  for (const FormatCase& format : cases) {
    // Set anew for each case, since one countdown serves the whole table.
    countdown_->setDayFormat = format.dayFormat;
    EXPECT_EQ(countdown_->HourFormat(format.seconds), format.shown) << format.seconds << " " << format.dayFormat;
  }
}

TEST_F(UICountDownTimeExtTest, TheCountDownShowsItsTimeInTheGamesFormat) {
  // 3725 is 1 hour, 2 minutes and 5 seconds; the text is there at once, before a frame has run.
  countdown_->StartWithDuration(3725);
  EXPECT_EQ(text_->GetText(), "1h 02m");
}

}  // namespace
}  // namespace game

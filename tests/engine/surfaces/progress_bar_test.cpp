/*
 * Drives a progress bar loaded from a JSON scene through frames of a sixtieth of a second and
 * checks its value, the two fills and the mask that follow it, and the arrival event. The fixture
 * loads the scene, keeps a pointer to the bar and counts arrivals in reached_. The test is one
 * long sequence, so each move starts from the value the step before left behind.
 */
#include "engine/surfaces/progress_bar.h"

#include <gtest/gtest.h>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/image.h"
#include "engine/core/time.h"
#include "engine/scene/scene_loader.h"

namespace {

using engine::ProgressBar;

class ProgressBarTest : public canvas_testing::CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    WriteContent("scenes/bar.json", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Bar", "components": [{"type": "RectTransform", "sizeDelta": [400, 40]},
                                       {"type": "ProgressBar", "value": 0.1, "speed": 2}], "children": [
          {"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Filled"},
                                          {"type": "ProgressFill"}]},
          {"name": "Left", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Filled"},
                                          {"type": "ProgressFill", "source": "InverseProgress"}]},
          {"name": "Mask", "components": [{"type": "RectTransform"}, {"type": "RectMask"}, {"type": "ProgressMask"}]}]}]}
    ]})");
    ASSERT_TRUE(engine::scene::LoadScene("bar"));
    bar_ = engine::World::Get().FindObject("Canvas/Bar")->GetComponent<ProgressBar>();
    bar_->onTargetReached.Add([this] { ++reached_; });
  }

  static float Fill(const char* name) {
    return engine::World::Get()
        .FindObject(std::string("Canvas/Bar/") + name)
        ->GetComponent<engine::Image>()
        ->fillAmount;
  }
  static float MaskWidth() {
    // Runs a frame before reading, so a call also moves the bar's clock on. The test calls it once
    // the bar has arrived, when the extra frame changes nothing.
    Frame();
    return engine::World::Get().FindObject("Canvas/Bar/Mask")->GetComponent<engine::RectTransform>()->Size().x;
  }
  static void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) engine::frame::Run(1.0 / 60.0);
  }

  ProgressBar* bar_ = nullptr;
  int reached_ = 0;
};

TEST_F(ProgressBarTest, MovesTowardItsTargetInRealTimeAndTellsWhenItArrives) {
  EXPECT_FLOAT_EQ(Fill("Fill"), 0.1f);
  // With game time stopped, the moves below can only advance if the bar counts real time.
  engine::time::SetScale(0);

  bar_->MoveOver(0.75f, 1.f);
  Frame(30);
  EXPECT_NEAR(bar_->Value(), 0.1f + 0.65f * 0.5f, 0.02f);
  EXPECT_EQ(reached_, 0);
  // 61 frames are just over the one second asked for. The mask in the 400-wide bar is then 0.75 *
  // 400 = 300 wide.
  Frame(31);
  EXPECT_FLOAT_EQ(bar_->Value(), 0.75f);
  EXPECT_FLOAT_EQ(Fill("Fill"), 0.75f);
  EXPECT_FLOAT_EQ(Fill("Left"), 0.25f);
  EXPECT_FLOAT_EQ(MaskWidth(), 300);
  EXPECT_EQ(reached_, 1);

  // At 2 a second, half the bar takes a quarter of a second.
  bar_->MoveTo(0.25f);
  // 14 frames cover 14 / 60 * 2 = 0.47 of the 0.5 to go, which leaves the value near 0.28.
  Frame(14);
  EXPECT_GT(bar_->Value(), 0.25f);
  Frame(2);
  EXPECT_FLOAT_EQ(bar_->Value(), 0.25f);
  EXPECT_EQ(reached_, 2);

  bar_->MoveTo(1.5f);
  // Setting a value drops the move under way and does not count as an arrival, so reached_ stays
  // at 2.
  bar_->SetValue(0.5f);
  Frame(60);
  EXPECT_FLOAT_EQ(bar_->Value(), 0.5f);
  EXPECT_EQ(reached_, 2);
}

}  // namespace

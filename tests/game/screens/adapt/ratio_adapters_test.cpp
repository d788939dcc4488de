/*
 * Checks how a screen's width-to-height ratio picks a row from a table and how that row reaches
 * the camera, the canvas and a rectangle. The lookup is tested first on plain rows, where the
 * row's size serves as its identity. The fixture then sets a 500 by 1000 screen and writes a scene
 * whose adapters carry tables of their own, and one frame after loading the tests read what the
 * adapters changed. Two cases must leave the scene's values alone: a camera name that matches
 * nothing and an empty table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/scene_render/scene_camera.h"
#include "game/game_test.h"
#include "game/screens/adapt/camera_ratio_adapter.h"
#include "game/screens/adapt/canvas_ratio_adapter.h"
#include "game/screens/adapt/ratio_data.h"
#include "game/screens/adapt/screen_ratio_adapter.h"
#include "logged_errors.h"

namespace {

using game::CameraRatioAdapter;
using game::CameraRatioData;
using game::CanvasRatioAdapter;
using game::CanvasRatioData;
using game::ScreenRatioAdapter;

// The size doubles as a tag, so a test can tell which row was chosen even when two rows have the
// same width and height.
CameraRatioData Row(float width, float height, float size = 0) {
  CameraRatioData row;
  row.cameraWH = {width, height};
  row.orthographicSize = size;
  return row;
}

TEST(FindMatchRatioDataTest, TheNearestRowWinsAndTheLaterOfTwoAsNear) {
  std::vector<CameraRatioData> phones = {Row(9, 16, 1), Row(9, 19.5f, 2), Row(9, 21, 3)};
  struct Case {
    std::vector<CameraRatioData> rows;
    float ratio;
    float chosen;  // by its size
  };
  // With the three phone rows, 0.45 lies 0.0115 from 9 : 19.5 (0.4615) and 0.0214 from 9 : 21
  // (0.4286), so row 2 wins. 0.7 is wider than any of them and falls to 9 : 16. At 0.75 the rows 1
  // : 2 and 1 : 1 are both exactly 0.25 away, and the later one is taken.
  const std::vector<Case> cases = {
      {phones, 0.45f, 2},
      // 0.0385 from 9 : 19.5 against 0.0625 from 9 : 16.
      {{Row(9, 16, 1), Row(9, 19.5f, 2)}, 0.5f, 2},
      {phones, 0.7f, 1},
      {{Row(1, 2, 1), Row(3, 4, 2), Row(1, 2, 3)}, 0.5f, 3},
      {{Row(1, 2, 1), Row(1, 1, 2)}, 0.75f, 2},
      // A row of no width stands for a square.
      {{Row(0, 16, 1), Row(9, 16, 2)}, 0.95f, 1},
      {{Row(9, 16, 1), Row(0, 0, 2)}, 0.5625f, 1},
  };
  for (const Case& test : cases) {
    const CameraRatioData* found = ScreenRatioAdapter::FindMatchRatioData(test.rows, test.ratio);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->orthographicSize, test.chosen) << test.ratio;
  }
  // No rows gives a null result, so a caller has to check before reading the row.
  EXPECT_EQ(ScreenRatioAdapter::FindMatchRatioData(std::vector<CameraRatioData>{}, 0.5f), nullptr);
}

TEST(RatioDataTest, ARowIsLabelledByItsWidthAndHeight) {
  EXPECT_EQ(Row(9, 19.5f).name(), "9 : 19.5");
  EXPECT_EQ(Row(0, 0).name(), "0 : 0");
  // A width of zero yields the ratio 1, even when the height is zero too, so the comparison never
  // works with a quotient of 0 / 0.
  EXPECT_FLOAT_EQ(Row(0, 0).Ratio(), 1);
}

class RatioAdaptersTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // 500 / 1000 gives the ratio 0.5 that the expected rows below are worked out from. It is set
    // before a scene is loaded, so the adapters meet this screen from their first frame.
    engine::CanvasSystem::Get().SetScreen({500, 1000});
    // The starting values differ from what the nearest rows hold: size 5 against 12, z of 0
    // against 1, match 0.3 against 1. An adapter that did nothing would therefore be noticed, and
    // so would one that acted on the canvas whose camera name matches no object.
    WriteContent("scenes/adapt.json", R"({"objects": [
      {"name": "Main Camera", "position": [0, 80, 0], "components": [
        {"type": "SceneCamera", "orthographic": true, "orthographicSize": 5},
        {"type": "CameraRatioAdapter", "cameraName": "Main Camera", "ratioList": [
          {"cameraWH": [9, 16], "orthographicSize": 10, "position": [0, 70, 0]},
          {"cameraWH": [9, 19.5], "orthographicSize": 12, "position": [0, 80, 1]}]}]},
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "match": 0.3},
        {"type": "CanvasRatioAdapter", "cameraName": "Main Camera", "ratioList": [
          {"cameraWH": [9, 16], "whRatio": 1}, {"cameraWH": [3, 4], "whRatio": 0}]}],
       "children": [{"name": "Boosters", "components": [{"type": "RectTransform"},
         {"type": "RectRatioAdapter", "cameraName": "Main Camera", "ratioList": [
           {"cameraWH": [9, 16], "anchoredPosition": [0, 0]}, {"cameraWH": [9, 19.5], "anchoredPosition": [5, 91]},
           {"cameraWH": [3, 4], "anchoredPosition": [0, -40]}]}]}]},
      {"name": "Elsewhere", "components": [{"type": "RectTransform"}, {"type": "Canvas", "match": 0.3},
        {"type": "CanvasRatioAdapter", "cameraName": "Side Camera", "ratioList": [{"cameraWH": [9, 16], "whRatio": 1}]}]}
    ]})");
  }
};

TEST_F(RatioAdaptersTest, TheCameraTheCanvasAndARectangleTakeTheRowsNearestTheScreen) {
  ASSERT_TRUE(engine::scene::LoadScene("adapt"));
  Frame();
  engine::SceneObject* camera = engine::World::Get().FindObject("Main Camera");
  ASSERT_NE(camera, nullptr);
  // 0.5 is 0.0385 from 9 : 19.5 and 0.0625 from 9 : 16, so the second row supplies both the size
  // and the position.
  EXPECT_FLOAT_EQ(camera->GetComponent<engine::SceneCamera>()->orthographicSize, 12);
  EXPECT_EQ(camera->Position(), glm::vec3(0, 80, 1));
  // This text has no space before the colon, unlike the row's own name(), which gives "9 : 19.5".
  EXPECT_EQ(camera->GetComponent<CameraRatioAdapter>()->NearRatio, "9: 19.5");
  // The canvas table has no 9 : 19.5 row. Of its two, 9 : 16 is 0.0625 away and 3 : 4 is 0.25
  // away, so match becomes 1.
  EXPECT_FLOAT_EQ(engine::World::Get().FindObject("Canvas")->GetComponent<engine::Canvas>()->match, 1);
  EXPECT_EQ(
      engine::World::Get().FindObject("Canvas/Boosters")->GetComponent<engine::RectTransform>()->AnchoredPosition(),
      glm::vec2(5, 91));
  std::vector<std::string> infos = testing_support::LoggedInfos();
  EXPECT_NE(std::find(infos.begin(), infos.end(), "ratio : 0.5"), infos.end());
  EXPECT_NE(std::find(infos.begin(), infos.end(), "Near ratio: 9: 19.5"), infos.end());
  // No camera of its name: left as the scene made it.
  EXPECT_FLOAT_EQ(engine::World::Get().FindObject("Elsewhere")->GetComponent<engine::Canvas>()->match, 0.3f);
}

TEST_F(RatioAdaptersTest, AnEmptyTableLeavesTheCameraAsItWas) {
  // The adapter names a camera that does exist, so the lack of rows is the only reason for it to
  // change nothing.
  WriteContent("scenes/bare.json", R"({"objects": [
    {"name": "Main Camera", "position": [0, 80, 0], "components": [
      {"type": "SceneCamera", "orthographic": true, "orthographicSize": 5},
      {"type": "CameraRatioAdapter", "cameraName": "Main Camera"}]}]})");
  ASSERT_TRUE(engine::scene::LoadScene("bare"));
  Frame();
  engine::SceneObject* camera = engine::World::Get().FindObject("Main Camera");
  EXPECT_FLOAT_EQ(camera->GetComponent<engine::SceneCamera>()->orthographicSize, 5);
  EXPECT_EQ(camera->Position(), glm::vec3(0, 80, 0));
  EXPECT_EQ(camera->GetComponent<CameraRatioAdapter>()->NearRatio, "");
}

}  // namespace

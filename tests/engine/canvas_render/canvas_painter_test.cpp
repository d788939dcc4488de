/*
 * Paints canvas scenes on an offscreen window and compares single pixels with the expected
 * colours. The tests build objects through the PainterTest fixture, call Draw for a picture, and
 * sample points counted from the window's bottom left. Sample points are chosen on both sides of
 * an edge, so a shape that is missing, too large or in the wrong place shows up. Apart from the
 * first test, canvases use the window's size as reference, so one unit is one pixel.
 */
#include <cstdlib>
#include <iterator>
#include <string>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/cutout_overlay.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/rect_transform.h"
#include "engine/runtime/shared_content.h"
#include "logged_errors.h"
#include "painter_fixture.h"

namespace canvas_render_testing {
namespace {

using engine::SceneObject;

constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kYellow{1, 1, 0, 1};
constexpr engine::Color kMagenta{1, 0, 1, 1};
constexpr engine::Color kCyan{0, 1, 1, 1};

// Compares red, green and blue and leaves alpha out. The bytes are widened to int before the
// subtraction, so a difference below zero does not wrap. The tolerance leaves room for small
// rounding in blending and filtering.
bool Near(glm::u8vec4 pixel, glm::u8vec4 expected, int tolerance = 12) {
  for (int i = 0; i < 3; ++i) {
    if (std::abs(pixel[i] - expected[i]) > tolerance) return false;
  }
  return true;
}

constexpr glm::u8vec4 kRedPixel{255, 0, 0, 255};
constexpr glm::u8vec4 kBluePixel{0, 0, 255, 255};
constexpr glm::u8vec4 kGreenPixel{0, 255, 0, 255};
constexpr glm::u8vec4 kYellowPixel{255, 255, 0, 255};

using CanvasPainting = PainterTest;

// The screen is the window's right 300 pixels; the canvas's 600 x 800 units halve onto it, so a unit at x lands at
// window pixel 100 + x / 2.
TEST_F(CanvasPainting, SpritesSlicesAndFillsLandWhereTheCanvasPutsThem) {
  engine::CanvasSystem::Get().SetScreen({300, 400}, {100, 0});
  // Made first, drawn last: its sorting order is higher. Its units are pixels.
  SceneObject& top = MakeCanvas({300, 400}, 5, "Top");
  // Covers window pixels 110 to 130 across and 10 to 30 up, on top of the red sprite's lower left
  // corner. The sample at (120, 20) lies in both, so its colour tells which canvas was drawn last.
  AddImage(top, "Cover", "", {10, 10}, {20, 20}, kGreen);
  SceneObject& canvas = MakeCanvas({600, 800});
  AddImage(canvas, "Red", "test/red", {20, 20}, {100, 100});
  // Lands on window pixels 200 to 350 by 10 to 70. The samples at x 230 and 320 are green when the
  // frame is sliced, but would fall in the blue ring if the picture were stretched.
  AddImage(canvas, "Frame", "frame", {200, 20}, {300, 120}).imageType = engine::ImageType::Sliced;
  engine::Image& bar = AddImage(canvas, "Bar", "white", {20, 200}, {400, 40}, kYellow);
  bar.imageType = engine::ImageType::Filled;
  // The bar spans window pixels 110 to 310, so the filled part ends at 110 + 60 = 170. The samples
  // at 165 and 175 lie on either side of that end.
  bar.fillAmount = 0.3f;
  const engine::Bitmap picture = Draw();

  EXPECT_EQ(Pixel(picture, {50, 200}), kBar) << "the side bar";
  EXPECT_TRUE(Near(Pixel(picture, {150, 50}), kRedPixel));
  EXPECT_TRUE(Near(Pixel(picture, {170, 35}), kClear)) << "the sprite stays in its rectangle";
  EXPECT_TRUE(Near(Pixel(picture, {120, 20}), kGreenPixel)) << "the higher canvas draws on top";

  // The frame's ring keeps its 8 units (4 pixels) on every side: stretched whole it would be 50 pixels wide.
  EXPECT_TRUE(Near(Pixel(picture, {202, 40}), kBluePixel));
  EXPECT_TRUE(Near(Pixel(picture, {347, 67}), kBluePixel));
  EXPECT_TRUE(Near(Pixel(picture, {230, 40}), kGreenPixel));
  EXPECT_TRUE(Near(Pixel(picture, {320, 40}), kGreenPixel));

  // Three tenths of the bar's 200 pixels from its left edge at 110.
  EXPECT_TRUE(Near(Pixel(picture, {165, 110}), kYellowPixel));
  EXPECT_TRUE(Near(Pixel(picture, {175, 110}), kClear));
}

TEST_F(CanvasPainting, MasksClipToTheirRectangleOrToTheirSpritesShape) {
  SceneObject& canvas = MakeCanvas(glm::vec2(kWindow));
  SceneObject& clip = AddBox(canvas, "Clip", {20, 20}, {100, 100});
  clip.AddComponent<engine::RectMask>();
  // Reaches from -30 to 170 on both axes, well beyond the clip's 20 to 120. The points sampled
  // outside the clip are still inside this image, so only clipping can leave them clear.
  AddImage(clip, "Inside", "", {-50, -50}, {200, 200}, kMagenta);
  // The shape's left half is opaque; the shape itself stays hidden, its child covers its upper half.
  SceneObject& shape = AddImage(canvas, "Shape", "half", {200, 20}, {160, 160}).Owner();
  shape.AddComponent<engine::Mask>().showMaskGraphic = false;
  AddImage(shape, "Upper", "", {0, 80}, {160, 80}, kCyan);
  const engine::Bitmap picture = Draw();

  EXPECT_TRUE(Near(Pixel(picture, {70, 70}), {255, 0, 255, 255}));
  for (glm::vec2 outside : {glm::vec2(10, 70), glm::vec2(130, 70), glm::vec2(70, 140)}) {
    EXPECT_TRUE(Near(Pixel(picture, outside), kClear)) << outside.x << "," << outside.y;
  }
  // The shape spans 200 to 360 across and its opaque half ends at 280; the child covers heights
  // 100 to 180. This point is in both. The next one is over the clear half, and the last is below
  // the child.
  EXPECT_TRUE(Near(Pixel(picture, {240, 140}), {0, 255, 255, 255}));
  EXPECT_TRUE(Near(Pixel(picture, {320, 140}), kClear)) << "the shape's clear half";
  EXPECT_TRUE(Near(Pixel(picture, {240, 60}), kClear)) << "a hidden shape draws nothing";
}

TEST_F(CanvasPainting, FillsStartWhereTheirOriginSaysAndTurnTheWayAsked) {
  // One image with a point that must be painted and a point that must stay clear, as fractions
  // from its bottom left.
  struct Case {
    engine::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    glm::vec2 shown;  // fractions of the image
    glm::vec2 hidden;
  };
  using engine::FillMethod;
  // A horizontal fill of 0.3 from origin 1 covers x from 0.7 to 1, so 0.9 is painted and 0.5 is
  // not. A quarter turn from origin 0 pivots on the bottom-left corner: clockwise it starts at the
  // left edge, so half of it paints the upper-left triangle, and the other way round the
  // lower-right one. A full turn from origin 0 starts straight down from the centre, so a
  // clockwise quarter paints the lower left.
  const Case cases[] = {
      {FillMethod::Horizontal, 1, true, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
      {FillMethod::Vertical, 1, true, 0.3f, {0.5f, 0.9f}, {0.5f, 0.5f}},
      {FillMethod::Radial90, 0, true, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
      {FillMethod::Radial90, 0, false, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}},
      {FillMethod::Radial90, 2, true, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}},
      {FillMethod::Radial180, 0, true, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
      {FillMethod::Radial180, 1, true, 0.5f, {0.5f, 0.9f}, {0.5f, 0.1f}},
      {FillMethod::Radial360, 0, true, 0.25f, {0.2f, 0.3f}, {0.8f, 0.3f}},
      {FillMethod::Radial360, 3, false, 0.25f, {0.8f, 0.8f}, {0.8f, 0.2f}},
  };
  SceneObject& canvas = MakeCanvas(glm::vec2(kWindow));
  const glm::vec2 size{100, 100};
  // Places the images in rows of three. They are 100 wide and 130 apart, so a gap of 30 keeps a
  // fill from reaching its neighbour, and the third column ends at 370, inside the window.
  auto cornerOf = [&](int index) { return glm::vec2(10 + (index % 3) * 130, 10 + (index / 3) * 130); };
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    engine::Image& image = AddImage(canvas, "Fill" + std::to_string(i), "", cornerOf(i), size, kYellow);
    image.imageType = engine::ImageType::Filled;
    image.fillMethod = cases[i].method;
    image.fillOrigin = cases[i].origin;
    image.fillClockwise = cases[i].clockwise;
    image.fillAmount = cases[i].amount;
  }
  const engine::Bitmap picture = Draw();
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    EXPECT_TRUE(Near(Pixel(picture, cornerOf(i) + cases[i].shown * size), kYellowPixel)) << "case " << i;
    EXPECT_TRUE(Near(Pixel(picture, cornerOf(i) + cases[i].hidden * size), kClear)) << "case " << i;
  }
}

TEST_F(CanvasPainting, CutoutDimsItsQuadButTheHole) {
  for (bool wholeScreen : {true, false}) {
    // Both rounds use the same world, so it is emptied before the scene is built again.
    engine::World::Get().Reset();
    SceneObject& canvas = MakeCanvas(glm::vec2(kWindow));
    AddImage(canvas, "Page", "", {0, 0}, glm::vec2(kWindow));
    SceneObject& target = AddBox(canvas, "Target", {150, 150}, {100, 100});
    auto& overlay = AddBox(canvas, "Overlay", {0, 0}, wholeScreen ? glm::vec2(kWindow) : glm::vec2(300, 400))
                        .AddComponent<engine::CutoutOverlay>();
    // Half-opaque black over the white page gives 255 * 0.5, about 128. In the hole the page must
    // stay white.
    overlay.color = {0, 0, 0, 0.5f};
    overlay.hole = target.GetComponent<engine::RectTransform>();
    const engine::Bitmap picture = Draw();
    EXPECT_TRUE(Near(Pixel(picture, {200, 200}), {255, 255, 255, 255}, 2)) << wholeScreen;
    EXPECT_TRUE(Near(Pixel(picture, {50, 200}), {128, 128, 128, 255}, 3)) << wholeScreen;
    // The smaller overlay ends at x 300, so the point at 350 is dimmed just when the overlay
    // covers the whole screen.
    EXPECT_EQ(Near(Pixel(picture, {350, 200}), {128, 128, 128, 255}, 3), wholeScreen);
  }
}

TEST_F(CanvasPainting, UnknownSpritesAndUnreadablePicturesDrawNothingAndAreToldOnce) {
  WriteContent("atlases/broken.json",
               R"({"image": "missing.png", "width": 8, "height": 8, "density": 1,
                   "sprites": {"lost": {"rect": [0, 0, 8, 8], "size": [8, 8]}}})");
  // The atlas is loaded after its file is written, which makes "lost" a known sprite whose picture
  // cannot be read. "ghost" is in no atlas, so the two ways to fail are kept apart.
  engine::LoadSharedContent();
  SceneObject& canvas = MakeCanvas(glm::vec2(kWindow));
  AddImage(canvas, "Ghost", "ghost", {0, 0}, {100, 100});
  AddImage(canvas, "Ghost again", "ghost", {100, 0}, {100, 100});
  AddImage(canvas, "Lost", "lost", {200, 0}, {100, 100});
  // Two images ask for "ghost" and the scene is drawn twice, yet one error is expected for it and
  // one for the picture file.
  testing_support::ExpectLoggedError("ghost");
  testing_support::ExpectLoggedError("missing.png");
  Draw();
  const engine::Bitmap picture = Draw();
  EXPECT_EQ(testing_support::PendingExpectedErrors(), 0);
  for (float x : {50.f, 150.f, 250.f}) EXPECT_TRUE(Near(Pixel(picture, {x, 50}), kClear)) << x;
}

TEST_F(CanvasPainting, APictureMadeAtRunTimeDrawsUntilAnotherTakesItsPlace) {
  SceneObject& canvas = MakeCanvas(glm::vec2(kWindow));
  engine::Image& image = AddImage(canvas, "Download", "", {0, 0}, {200, 100});
  // Red on the left two columns, green on the right two. Drawn 200 wide, a column takes 50 pixels,
  // so the samples at 40 and 160 keep clear of the middle, where filtering may mix the colours.
  auto halves = std::make_shared<engine::Bitmap>(engine::Bitmap::Filled(4, 2, {255, 0, 0, 255}));
  for (int y = 0; y < 2; ++y) {
    for (int x = 2; x < 4; ++x) halves->SetPixel(x, y, {0, 255, 0, 255});
  }
  image.SetBitmap(halves);
  EXPECT_EQ(image.PreferredSize(0), 4);
  engine::Bitmap picture = Draw();
  EXPECT_TRUE(Near(Pixel(picture, {40, 50}), kRedPixel));
  EXPECT_TRUE(Near(Pixel(picture, {160, 50}), kGreenPixel));

  image.SetBitmap(std::make_shared<engine::Bitmap>(engine::Bitmap::Filled(2, 2, {255, 255, 0, 255})));
  // The test gives up its own hold on the first bitmap before drawing again. The new picture must
  // replace the old one whether or not the old bitmap still exists.
  halves.reset();
  picture = Draw();
  EXPECT_TRUE(Near(Pixel(picture, {40, 50}), kYellowPixel));
  EXPECT_TRUE(Near(Pixel(picture, {160, 50}), kYellowPixel));
  // Without a bitmap the image goes back to its colour, here the default white.
  image.SetBitmap(nullptr);
  picture = Draw();
  EXPECT_TRUE(Near(Pixel(picture, {40, 50}), {255, 255, 255, 255}, 2)) << "plain colour again";
}

}  // namespace
}  // namespace canvas_render_testing

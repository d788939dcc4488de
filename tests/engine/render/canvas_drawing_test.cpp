/*
 * Renders small frames offscreen, reads the pixels back and checks chosen points, so the canvas is
 * tested by what reaches the window. A test fills a Frame, passes it to Draw and samples the
 * result, mostly through ScreenPixel, which counts from the bottom left; bitmaps count their rows
 * from the top. Entries go down in call order, so a mask must be pushed before what it clips and
 * popped before what it should spare. The last test counts draw calls instead of colours.
 */
#include <glm/gtc/matrix_transform.hpp>

#include <optional>
#include <string>

#include "engine/render/tile_mesh.h"
#include "offscreen_renderer.h"

namespace engine::testing_render {
namespace {

constexpr glm::vec4 kRed{1, 0, 0, 1};

// Canvas units are window pixels here: the canvas spans the 200 x 200 window.
class CanvasDrawing : public OffscreenRendererTest {
 protected:
  Frame WhiteFrame() const {
    Frame frame = EmptyFrame();
    frame.clearColor = {1, 1, 1, 1};
    return frame;
  }

  void AddRed(Frame& frame, glm::vec2 min = {0, 0}, glm::vec2 max = glm::vec2(kSize)) const {
    frame.canvas.AddQuad({.min = min, .max = max, .color = kRed});
  }

  static bool IsRed(glm::u8vec4 p) { return p.r > 240 && p.g < 15 && p.b < 15; }
  static bool IsWhite(glm::u8vec4 p) { return p.r > 240 && p.g > 240 && p.b > 240; }
};

TEST_F(CanvasDrawing, CanvasDrawsOverTheWorld) {
  Frame frame = WhiteFrame();
  frame.camera = TopDownCamera();
  // The view spans 6 world units and the box 10, so the floor fills the window; screen (20, 20) is
  // x = z = -2.4 on it.
  frame.meshes.push_back({.mesh = renderer_->CreateMesh(BuildBoxMesh({10, 1, 10})), .color = {0, 0.6f, 0, 1}});
  AddRed(frame, {90, 90}, {110, 110});
  const Bitmap image = Draw(frame);
  EXPECT_TRUE(IsRed(ScreenPixel(image, {100, 100})));
  const glm::u8vec4 world = ScreenPixel(image, {20, 20});
  EXPECT_GT(world.g, 80);
  EXPECT_LT(world.r, 40);
}

TEST_F(CanvasDrawing, RectMasksClipWhatTheyHoldAndNest) {
  Frame frame = WhiteFrame();
  // The two masks share only x 100 to 120 and y 20 to 120, and that strip is all the full-window
  // red quad may colour.
  frame.canvas.PushRectMask({20, 20}, {120, 120});
  frame.canvas.PushRectMask({100, 0}, {200, 200});
  AddRed(frame);
  frame.canvas.PopMask();
  // Just the inner mask is gone here: of this quad's x 0 to 60 the outer one lets 20 to 60
  // through, hence blue at 40 and white at 10.
  frame.canvas.AddQuad({.min = {0, 0}, .max = {60, 200}, .color = {0, 0, 1, 1}});
  frame.canvas.PopMask();
  frame.canvas.AddQuad({.min = {180, 180}, .max = {200, 200}, .color = kRed});
  const Bitmap image = Draw(frame);

  EXPECT_TRUE(IsRed(ScreenPixel(image, {110, 60})));                     // inside both masks
  EXPECT_TRUE(IsWhite(ScreenPixel(image, {80, 60})));                    // inside the outer one only
  EXPECT_TRUE(IsWhite(ScreenPixel(image, {150, 60})));                   // inside the inner one only
  EXPECT_EQ(ScreenPixel(image, {40, 60}), glm::u8vec4(0, 0, 255, 255));  // after the inner pop
  EXPECT_TRUE(IsWhite(ScreenPixel(image, {10, 60})));
  EXPECT_TRUE(IsRed(ScreenPixel(image, {190, 190})));  // after both pops
  // The mask shapes themselves leave no colour.
  EXPECT_TRUE(IsWhite(ScreenPixel(image, {150, 150})));
}

TEST_F(CanvasDrawing, ImageMaskLetsThroughOnlyItsOpaquePixels) {
  Bitmap shape = Bitmap::Filled(4, 4, {255, 255, 255, 0});
  for (int y = 0; y < 4; ++y) {
    // The opaque texels are the two left columns of each row, so the mask ends at x = 100
    // whichever way up the picture lies.
    for (int x = 0; x < 2; ++x) shape.SetPixel(x, y, {255, 255, 255, 255});
  }
  Frame frame = WhiteFrame();
  frame.canvas.PushImageMask({.texture = renderer_->CreateTexture(shape), .min = {0, 0}, .max = glm::vec2(kSize)});
  AddRed(frame);
  frame.canvas.PopMask();
  const Bitmap image = Draw(frame);
  EXPECT_TRUE(IsRed(ScreenPixel(image, {30, 100})));
  EXPECT_TRUE(IsWhite(ScreenPixel(image, {170, 100})));
}

TEST_F(CanvasDrawing, DimOverlayLeavesItsHoleClear) {
  Frame frame = WhiteFrame();
  frame.canvas.AddDimOverlay(
      {.color = {0, 0, 0, 0.5f}, .holeMin = {60, 60}, .holeMax = {140, 140}, .holeCornerRadius = 20, .feather = 8});
  const Bitmap image = Draw(frame);
  EXPECT_EQ(ScreenPixel(image, {100, 100}), glm::u8vec4(255));
  // Two units inside the hole nothing is dimmed yet: the feather runs outwards from the hole's
  // edge.
  EXPECT_EQ(ScreenPixel(image, {62, 100}), glm::u8vec4(255));
  for (const glm::vec2& point : {glm::vec2(10, 10), glm::vec2(190, 100), glm::vec2(100, 190), glm::vec2(100, 30)}) {
    EXPECT_NEAR(ScreenPixel(image, point).r, 128, 2) << point.x << "," << point.y;
  }
  // The soft edge, and the rounded corner that the dim fills.
  const int edge = ScreenPixel(image, {56, 100}).r;
  // Four of the eight feather units out, about half the dim applies: near 191 if the ramp is
  // linear.
  EXPECT_GT(edge, 135);
  EXPECT_LT(edge, 250);
  // The corner's arc centres on (80, 80) with radius 20. This point lies 26.9 from there, so 6.9
  // outside the rounded hole and deep in the feather, although it is within holeMin and holeMax.
  EXPECT_LT(ScreenPixel(image, {61, 61}).r, 200);
}

TEST_F(CanvasDrawing, SlicedPictureKeepsItsBordersAndStretchesItsMiddle) {
  // A red frame four texels wide round a green middle.
  Bitmap picture = Bitmap::Filled(16, 16, {255, 0, 0, 255});
  for (int y = 4; y < 12; ++y) {
    for (int x = 4; x < 12; ++x) picture.SetPixel(x, y, {0, 255, 0, 255});
  }
  const TextureId texture = renderer_->CreateTexture(picture);
  Frame frame = WhiteFrame();
  // The borders have different units: border is 10 canvas units on screen, regionBorder the share
  // of the picture drawn there, 4 of 16 texels. A point 20 in from the left is therefore already
  // past the frame.
  frame.canvas.AddSliced({.quad = {.texture = texture, .min = {0, 0}, .max = {200, 200}},
                          .border = glm::vec4(10),
                          .regionBorder = glm::vec4(0.25f)});
  const Bitmap image = Draw(frame);
  EXPECT_TRUE(IsRed(ScreenPixel(image, {3, 3})));
  EXPECT_TRUE(IsRed(ScreenPixel(image, {100, 197})));
  // Stretched whole, the red frame would be 50 wide.
  EXPECT_GT(ScreenPixel(image, {20, 100}).g, 200);
  EXPECT_GT(ScreenPixel(image, {100, 100}).g, 200);
}

TEST_F(CanvasDrawing, FilledPicturesShowTheirShare) {
  struct Case {
    QuadFill method;
    float amount;
    bool reverse;
    glm::vec2 shown;
    glm::vec2 hidden;
  };
  // Forward fills grow from the left, from the bottom, or clockwise from straight up about the
  // middle; reverse starts the horizontal one at the right and turns the radial one anticlockwise.
  // At 0.75 the clockwise turn has covered the right half and the bottom left, so just the top
  // left stays hidden.
  const Case cases[] = {
      {QuadFill::Horizontal, 0.5f, false, {40, 100}, {160, 100}},
      {QuadFill::Horizontal, 0.5f, true, {160, 100}, {40, 100}},
      {QuadFill::Vertical, 0.3f, false, {100, 30}, {100, 100}},
      {QuadFill::Radial, 0.25f, false, {150, 150}, {50, 150}},
      {QuadFill::Radial, 0.25f, true, {50, 150}, {150, 150}},
      {QuadFill::Radial, 0.75f, false, {50, 50}, {50, 150}},
  };
  for (const Case& c : cases) {
    Frame frame = WhiteFrame();
    frame.canvas.AddFilled({.quad = {.min = {0, 0}, .max = glm::vec2(kSize), .color = kRed},
                            .method = c.method,
                            .amount = c.amount,
                            .reverse = c.reverse});
    const Bitmap image = Draw(frame);
    EXPECT_TRUE(IsRed(ScreenPixel(image, c.shown))) << static_cast<int>(c.method) << " " << c.amount;
    EXPECT_TRUE(IsWhite(ScreenPixel(image, c.hidden))) << static_cast<int>(c.method) << " " << c.amount;
  }
}

TEST_F(CanvasDrawing, RadialFillsTurnAboutAnyPointThroughTheirRange) {
  struct Case {
    glm::vec2 pivot;
    float startAngle;
    float range;
    float amount;
    bool reverse;
    glm::vec2 shown;
    std::optional<glm::vec2> hidden;
  };
  // Pivots are shares of the quad from its bottom left, and angles are degrees clockwise from
  // straight up. In the first case half of 90 reaches 45 degrees: (40, 160) lies at 14 and shows,
  // (160, 40) lies at 76 and stays hidden. In the fourth the sweep runs from 270, pointing left,
  // to 360, and (40, 100) lies at 329 as seen from the middle of the bottom edge.
  const Case cases[] = {
      {{0, 0}, 0, 90, 0.5f, false, {40, 160}, glm::vec2(160, 40)},         // a corner's quarter, up first
      {{0, 0}, 0, 90, 0.5f, true, {160, 40}, glm::vec2(40, 160)},          // back from its far side
      {{0, 0}, 0, 90, 1, false, {195, 195}, std::nullopt},                 // all of it reaches the far corner
      {{0.5f, 0}, 270, 180, 0.5f, false, {40, 100}, glm::vec2(160, 100)},  // an edge's half, past straight up
      {{0.5f, 0}, 270, 180, 0.5f, true, {160, 100}, glm::vec2(40, 100)},
      {{0.5f, 0.5f}, 180, 360, 0.25f, false, {50, 50}, glm::vec2(150, 50)},  // a whole turn from the bottom
  };
  for (const Case& c : cases) {
    Frame frame = WhiteFrame();
    frame.canvas.AddFilled({.quad = {.min = {0, 0}, .max = glm::vec2(kSize), .color = kRed},
                            .method = QuadFill::Radial,
                            .amount = c.amount,
                            .reverse = c.reverse,
                            .pivot = c.pivot,
                            .startAngle = c.startAngle,
                            .range = c.range});
    const Bitmap image = Draw(frame);
    const std::string name = std::to_string(c.startAngle) + " " + std::to_string(c.range) + (c.reverse ? " back" : "");
    EXPECT_TRUE(IsRed(ScreenPixel(image, c.shown))) << name;
    if (c.hidden) EXPECT_TRUE(IsWhite(ScreenPixel(image, *c.hidden))) << name;
  }
}

TEST_F(CanvasDrawing, SlicedMaskKeepsThePicturesCornersShape) {
  // Opaque but for a transparent top-left corner of four texels.
  Bitmap picture = Bitmap::Filled(16, 16, {255, 255, 255, 255});
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) picture.SetPixel(x, y, {255, 255, 255, 0});
  }
  Frame frame = WhiteFrame();
  frame.canvas.PushSlicedMask({.quad = {.texture = renderer_->CreateTexture(picture), .min = {0, 0}, .max = {200, 200}},
                               .border = glm::vec4(20),
                               .regionBorder = glm::vec4(0.25f)});
  AddRed(frame);
  frame.canvas.PopMask();
  const Bitmap image = Draw(frame);
  EXPECT_TRUE(IsWhite(ScreenPixel(image, {10, 190})));
  // Stretched whole, the clear corner would reach 50 in.
  EXPECT_TRUE(IsRed(ScreenPixel(image, {30, 170})));
  EXPECT_TRUE(IsRed(ScreenPixel(image, {190, 10})));
}

TEST_F(CanvasDrawing, TextureRegionsCanBeReplaced) {
  const TextureId atlas = renderer_->CreateTexture(glm::ivec2(4, 4));
  // Regions are placed in texels from the top left, here x 2 to 3 and y 0 to 1. The next call
  // would need texel 4 where the last is 3, and the one after uses an id this test never got from
  // the renderer; both must return false.
  EXPECT_TRUE(renderer_->UpdateTexture(atlas, {2, 0}, Bitmap::Filled(2, 2, {0, 0, 255, 255})));
  EXPECT_FALSE(renderer_->UpdateTexture(atlas, {3, 3}, Bitmap::Filled(2, 2, {0, 0, 255, 255})));
  EXPECT_FALSE(renderer_->UpdateTexture(TextureId{12345}, {0, 0}, Bitmap::Filled(1, 1, {0, 0, 255, 255})));
  Frame frame = WhiteFrame();
  frame.canvas.AddQuad({.texture = atlas, .min = {0, 0}, .max = glm::vec2(kSize)});
  const Bitmap image = Draw(frame);
  EXPECT_EQ(ScreenPixel(image, {150, 150}), glm::u8vec4(0, 0, 255, 255));  // top right
  // The frame is white too, so these two points show that the blue stayed in its quarter, not what
  // the unwritten texels hold.
  EXPECT_TRUE(IsWhite(ScreenPixel(image, {50, 150})));
  EXPECT_TRUE(IsWhite(ScreenPixel(image, {150, 50})));
}

TEST_F(CanvasDrawing, AdditiveQuadsBrightenWhatLiesUnder) {
  Frame frame = EmptyFrame();
  frame.clearColor = {0.2f, 0.2f, 0.2f, 1};
  frame.canvas.AddQuad({.min = {0, 0}, .max = {100, 200}, .color = {0.5f, 0, 0, 1}, .blend = BlendMode::Additive});
  frame.canvas.AddQuad({.min = {100, 0}, .max = {200, 200}, .color = {0.5f, 0, 0, 1}});
  const Bitmap image = Draw(frame);
  // 0.2 + 0.5 = 0.7 of 255 is 178.5, and green keeps the background's 51. The opaque quad beside
  // it replaces the background instead, giving 127.5 and 0.
  EXPECT_NEAR(ScreenPixel(image, {50, 100}).r, 179, 2);
  EXPECT_NEAR(ScreenPixel(image, {50, 100}).g, 51, 2);
  EXPECT_NEAR(ScreenPixel(image, {150, 100}).r, 128, 2);
  EXPECT_NEAR(ScreenPixel(image, {150, 100}).g, 0, 2);
}

TEST_F(CanvasDrawing, LinesAreRibbonsAndSpritesTurnAboutTheirCentre) {
  Frame frame = WhiteFrame();
  const std::vector<glm::vec2> bolt{{20, 40}, {100, 40}, {100, 120}};
  // The width is split evenly about the path: the first leg covers y 35 to 45, the second x 95 to
  // 105.
  frame.canvas.AddLine({.points = bolt, .width = 10, .color = kRed});
  frame.canvas.AddSprite({}, {150, 150}, {40, 40}, 45, kRed);
  const Bitmap image = Draw(frame);
  EXPECT_TRUE(IsRed(ScreenPixel(image, {60, 42})));
  EXPECT_TRUE(IsWhite(ScreenPixel(image, {60, 50})));
  EXPECT_TRUE(IsRed(ScreenPixel(image, {98, 80})));
  EXPECT_TRUE(IsWhite(ScreenPixel(image, {110, 80})));
  // Turned by 45 degrees, the square reaches past its half width along the axes and leaves its corners.
  EXPECT_TRUE(IsRed(ScreenPixel(image, {150 + 25, 150})));
  // The half diagonal is 28.3, so 25 along an axis is inside. Here the two offsets add up to 36,
  // which is outside, though an unturned square would reach 20 each way.
  EXPECT_TRUE(IsWhite(ScreenPixel(image, {150 + 18, 150 + 18})));
}

TEST_F(CanvasDrawing, AWindowWiderThanTheAreaShowsBars) {
  for (const float scale : {1.f, 0.5f}) {
    Frame frame = WhiteFrame();
    // Given as x, y, width and height, which leaves bars at x 0 to 50 and 150 to 200.
    frame.area = glm::ivec4(50, 0, 100, 200);
    frame.barColor = {0, 0, 1, 1};
    frame.renderScale = scale;
    frame.camera = TopDownCamera();
    // Replaces the 200 x 200 canvas that EmptyFrame set up. Ten units now span the area, so one is
    // 10 pixels wide and 20 high, and the quad's x 5 to 10 becomes window x 100 to 150.
    frame.canvas.Reset({10, 10});
    frame.canvas.AddQuad({.min = {5, 0}, .max = {10, 10}, .color = kRed});
    const Bitmap image = Draw(frame);
    EXPECT_EQ(ScreenPixel(image, {25, 100}), glm::u8vec4(0, 0, 255, 255)) << scale;
    EXPECT_EQ(ScreenPixel(image, {175, 100}), glm::u8vec4(0, 0, 255, 255)) << scale;
    EXPECT_TRUE(IsWhite(ScreenPixel(image, {75, 100}))) << scale;
    // The canvas's right half is the area's right half.
    EXPECT_TRUE(IsRed(ScreenPixel(image, {125, 100}))) << scale;
    EXPECT_TRUE(IsRed(ScreenPixel(image, {148, 190}))) << scale;
  }
}

TEST_F(CanvasDrawing, ReadBackStartsAtTheTopRowAndSurvivesPng) {
  Frame frame = WhiteFrame();
  AddRed(frame, {0, 150}, {200, 200});
  const Bitmap image = Draw(frame);
  ASSERT_EQ(image.width, kSize.x);
  ASSERT_EQ(image.height, kSize.y);
  // Read without ScreenPixel's flip: the band at screen y 150 to 200 has to land in row 0.
  EXPECT_TRUE(IsRed(image.Pixel(10, 0)));
  EXPECT_TRUE(IsWhite(image.Pixel(10, kSize.y - 1)));
  EXPECT_EQ(DecodeImage(EncodePng(image)).pixels, image.pixels);
}

// A level screen's worth: 150 tiles, bars, lettering from a glyph atlas, a masked tray, buttons and a popup.
TEST_F(CanvasDrawing, ALevelWithAFullInterfaceStaysUnderThirtyDrawCalls) {
  Frame frame = WhiteFrame();
  frame.camera = TopDownCamera();
  const MeshId tile = renderer_->CreateMesh(BuildTileMesh());
  const TextureId faces = renderer_->CreateTexture(Bitmap::Filled(8, 8, {200, 50, 50, 255}), true);
  // All tiles share one mesh, material and texture, so they can be drawn as instances. The integer
  // division stacks them in 15 layers of ten, 0.3 apart.
  for (int i = 0; i < 150; ++i) {
    frame.meshes.push_back({.mesh = tile,
                            .material = Material::LitPicture,
                            .texture = faces,
                            .transform = glm::translate(glm::mat4(1), {i % 10 - 4.5f, i / 10 * 0.3f, 0}),
                            .outlineWidth = i == 7 ? 0.05f : 0});
  }
  // Together with the faces these make four textures, as many as one batch has slots for, so a
  // change of picture need not start a new batch.
  const TextureId interface = renderer_->CreateTexture(Bitmap::Filled(8, 8, {255, 255, 255, 255}));
  const TextureId glyphs = renderer_->CreateTexture(glm::ivec2(8, 8));
  const TextureId icons = renderer_->CreateTexture(Bitmap::Filled(8, 8, {255, 255, 0, 255}));
  CanvasList& canvas = frame.canvas;
  auto label = [&](glm::vec2 at, int letters) {
    for (int i = 0; i < letters; ++i) {
      canvas.AddQuad({.texture = glyphs, .min = at + glm::vec2(i * 4, 0), .max = at + glm::vec2(i * 4 + 3, 5)});
    }
  };
  for (int bar = 0; bar < 4; ++bar) {
    canvas.AddSliced({.quad = {.texture = interface, .min = {bar * 50.f, 180}, .max = {bar * 50.f + 45, 198}}});
    canvas.AddSprite(icons, {bar * 50.f + 8, 189}, {12, 12}, 0, glm::vec4(1));
    label({bar * 50.f + 16, 186}, 5);
  }
  // The seven slots span x 12 to 184 and fit inside, so this mask cuts nothing off but still costs
  // its push and pop.
  canvas.PushRectMask({10, 20}, {190, 45});
  for (int slot = 0; slot < 7; ++slot) {
    canvas.AddSliced({.quad = {.texture = interface, .min = {12 + slot * 25.f, 22}, .max = {34 + slot * 25.f, 43}}});
    canvas.AddQuad({.texture = faces, .min = {14 + slot * 25.f, 24}, .max = {32 + slot * 25.f, 41}});
  }
  canvas.PopMask();
  for (int button = 0; button < 4; ++button) {
    canvas.AddSliced({.quad = {.texture = interface, .min = {button * 50.f, 0}, .max = {button * 50.f + 40, 18}}});
    canvas.AddSprite(icons, {button * 50.f + 20, 9}, {10, 10}, 0, glm::vec4(1));
    canvas.AddFilled(
        {.quad = {.texture = interface, .min = {button * 50.f, 0}, .max = {button * 50.f + 40, 3}}, .amount = 0.5f});
  }
  canvas.AddDimOverlay({.holeMin = {80, 80}, .holeMax = {120, 120}});
  canvas.AddSliced({.quad = {.texture = interface, .min = {30, 60}, .max = {170, 160}}});
  canvas.PushRectMask({40, 70}, {160, 140});
  for (int row = 0; row < 6; ++row) label({45, 75 + row * 10.f}, 20);
  canvas.PopMask();
  label({60, 150}, 12);
  canvas.AddSprite(icons, {100, 100}, {30, 30}, 20, {1, 1, 1, 0.8f}, {0, 0, 1, 1}, BlendMode::Additive);

  renderer_->Render(frame);
  // The two masks alone split the canvas into five runs of quads with two pushes and two pops
  // between them: nine batches, before the tiles are counted.
  EXPECT_LT(renderer_->Stats().drawCalls, 30);
  // The outlined tile counts once, and the columns centred at x = 4.5 and -4.5 count although the
  // view ends at 3.
  EXPECT_EQ(renderer_->Stats().meshInstances, 150);
}

}  // namespace
}  // namespace engine::testing_render

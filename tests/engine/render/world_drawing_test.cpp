/*
 * Draws small scenes offscreen and checks the result through sampled pixels and the renderer's
 * statistics. FloorFrame supplies a frame with a camera above, a slanted light and a floor; a test
 * adds tiles, sprites, billboards or lines, draws it, and uses WorldPixel to find the pixel where
 * a world point lands. The meshes and the atlas made in SetUp are shared by handle through the
 * helpers, so SetUp has to run before a frame is built. Colours are mostly compared with wide
 * margins, because lighting shifts the exact values.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/tile_mesh.h"
#include "logged_errors.h"
#include "offscreen_renderer.h"

namespace engine::testing_render {
namespace {

constexpr glm::vec4 kFloorColor{0.8f, 0.8f, 0.8f, 1};

class WorldDrawing : public OffscreenRendererTest {
 protected:
  void SetUp() override {
    OffscreenRendererTest::SetUp();
    // The shadow shape is separate mesh data handed over by address, so it needs a named local
    // that lives through the CreateMesh call.
    const MeshData caster = BuildTileShadowCaster();
    tile_ = renderer_->CreateMesh(BuildTileMesh(), &caster);
    box_ = renderer_->CreateMesh(BuildBoxMesh({1, 1, 1}));
    // Left half of the atlas red, right half blue.
    Bitmap atlas = Bitmap::Filled(8, 8, {230, 20, 20, 255});
    // Columns 4 to 7 of 8 are the range 0.5 to 1 across, so a picture rectangle (left, top, width,
    // height) of {0.5, 0, 0.5, 1} picks blue and {0, 0, 0.5, 1} picks red.
    for (int y = 0; y < 8; ++y) {
      for (int x = 4; x < 8; ++x) atlas.SetPixel(x, y, {20, 20, 230, 255});
    }
    atlas_ = renderer_->CreateTexture(atlas, true);
  }

  // A lit floor seen from above, the light coming down and travelling towards +x.
  Frame FloorFrame() const {
    Frame frame = EmptyFrame();
    frame.camera = TopDownCamera();
    // Half a unit across for one unit down: a caster at height h drops its shadow h / 2 further
    // along +x. Normalizing keeps that ratio, and the sample points in the tests depend on it.
    frame.light.direction = glm::normalize(glm::vec3(0.5f, -1, 0));
    frame.light.shadows.center = {0, 1, 0};
    frame.light.shadows.radius = 4;
    // Scaled first and then moved down by half its height, the box spans y from -1 to 0, so its
    // top face is the floor at y = 0. It casts no shadow, which keeps it out of the shadow draw
    // calls counted below.
    frame.meshes.push_back({.mesh = box_,
                            .transform = glm::scale(glm::translate(glm::mat4(1), {0, -0.5f, 0}), {8, 1, 8}),
                            .color = kFloorColor,
                            .castsShadow = false});
    return frame;
  }

  // Both faces get the same picture, the red half by default. A test that has to tell front from
  // back must change one of them afterwards.
  MeshDraw Tile(glm::vec3 position, glm::vec4 picture = {0, 0, 0.5f, 1}) const {
    return {.mesh = tile_,
            .material = Material::LitPicture,
            .texture = atlas_,
            .transform = glm::translate(glm::mat4(1), position),
            .frontPicture = picture,
            .backPicture = picture};
  }

  MeshId tile_;
  MeshId box_;
  TextureId atlas_;
};

TEST_F(WorldDrawing, TileShowsItsPictureAndCastsASoftShadowOnTheFloor) {
  Frame frame = FloorFrame();
  frame.meshes.push_back(Tile({0, 1.5f, 0}));
  const Bitmap image = Draw(frame);

  const glm::u8vec4 face = WorldPixel(image, frame, {0, 1.7f, 0});
  EXPECT_GT(face.r, 150);
  EXPECT_LT(face.g, 60);
  EXPECT_LT(face.b, 60);
  // The white body shows between the picture and the edge.
  const glm::u8vec4 rim = WorldPixel(image, frame, {0.44f, 1.7f, 0});
  // Taking the smallest channel demands that all three are high, which neither picture colour can
  // meet: red has 20 in green and blue, blue has 20 in red and green.
  EXPECT_GT(std::min({rim.r, rim.g, rim.b}), 170);

  // The shadow lies 0.75 along +x at the floor (1.5 high, light going 0.5 across per 1 down).
  const int shadowed = Brightness(WorldPixel(image, frame, {0.95f, 0, 0}));
  const int lit = Brightness(WorldPixel(image, frame, {-2, 0, 0}));
  EXPECT_LT(shadowed, lit * 0.8);
  // Soft: its edge passes through shades between the two.
  int between = 0;
  // The walk starts in full shadow and ends in full light. Shades within 15 levels of either end
  // don't count, so small variations in the flat parts are not taken for a soft edge.
  for (float x = 0.9f; x < 1.8f; x += 0.02f) {
    const int shade = Brightness(WorldPixel(image, frame, {x, 0, 0}));
    if (shade > shadowed + 15 && shade < lit - 15) between++;
  }
  EXPECT_GE(between, 2);
}

TEST_F(WorldDrawing, BackPictureShowsWhenTheTileLiesUpsideDown) {
  Frame frame = FloorFrame();
  MeshDraw tile = Tile({0, 1, 0}, {0.5f, 0, 0.5f, 1});
  // Tile gave both faces the blue half. With the front set back to red, a blue pixel can come only
  // from the back.
  tile.frontPicture = {0, 0, 0.5f, 1};
  // The rotation is multiplied on after the translation, so the tile turns about its own centre
  // and stays at height 1.
  tile.transform = glm::rotate(tile.transform, glm::radians(180.f), glm::vec3(0, 0, 1));
  frame.meshes.push_back(tile);
  const glm::u8vec4 face = WorldPixel(Draw(frame), frame, {0, 1.2f, 0});
  EXPECT_GT(face.b, 150);
  EXPECT_LT(face.r, 60);
}

TEST_F(WorldDrawing, LowerTilesOfAPileAreDarker) {
  Frame frame = FloorFrame();
  // All four tiles below use the same zero picture, so the differences in brightness come from
  // height and shadow and not from the atlas.
  frame.light.heightShade = {.bottom = 0, .top = 2, .darkest = 0.6f};
  // A tile on the floor partly under one higher up, a lone one on the floor and a lone one high up.
  frame.meshes.push_back(Tile({-0.3f, 0.175f, 0}, {0, 0, 0, 0}));
  // This tile spans x from about -1.5 to -0.5. Over the drop of about 0.85 to the lower tile's top
  // its shadow moves 0.43 along +x, to about -1.07 to -0.07. The sample at -0.35 is therefore in
  // shadow but still visible from above.
  frame.meshes.push_back(Tile({-1, 1.2f, 0}, {0, 0, 0, 0}));
  frame.meshes.push_back(Tile({1.5f, 0.175f, 1.5f}, {0, 0, 0, 0}));
  frame.meshes.push_back(Tile({1.5f, 1.2f, -1.5f}, {0, 0, 0, 0}));
  const Bitmap image = Draw(frame);
  // The lone high and low tiles stand apart from the others, so height alone separates them; the
  // covered one is as low as the second and has a shadow added.
  const int top = Brightness(WorldPixel(image, frame, {1.5f, 1.4f, -1.5f}));
  const int bottom = Brightness(WorldPixel(image, frame, {1.5f, 0.35f, 1.5f}));
  const int covered = Brightness(WorldPixel(image, frame, {-0.35f, 0.35f, 0}));
  EXPECT_GT(top, bottom);
  EXPECT_GT(bottom, covered);
}

TEST_F(WorldDrawing, OutlineSurroundsOnlyTheHighlightedTile) {
  Frame frame = FloorFrame();
  frame.light.shadows.enabled = false;
  frame.meshes.push_back(Tile({-1.5f, 0.2f, 0}));
  MeshDraw highlighted = Tile({1.5f, 0.2f, 0});
  highlighted.outlineWidth = 0.12f;
  highlighted.outlineColor = {1, 0, 1, 1};
  frame.meshes.push_back(highlighted);
  const Bitmap image = Draw(frame);

  // Needs red and blue high with green low. The red picture fails on blue, and the white body and
  // the grey floor fail on green.
  auto isOutline = [](glm::u8vec4 p) { return p.r > 200 && p.b > 200 && p.g < 60; };
  // The tile's edge is at about 0.5 and the outline is 0.12 wide, so 0.56 falls in the middle of
  // the ring. Around the plain tile the same offsets land on bare floor.
  for (const glm::vec3& offset : {glm::vec3(0.56f, 0, 0), glm::vec3(-0.56f, 0, 0), glm::vec3(0, 0, 0.56f)}) {
    EXPECT_TRUE(isOutline(WorldPixel(image, frame, glm::vec3(1.5f, 0.4f, 0) + offset))) << offset.x << "," << offset.z;
    EXPECT_FALSE(isOutline(WorldPixel(image, frame, glm::vec3(-1.5f, 0.4f, 0) + offset)));
  }
  // Never over the tile itself.
  EXPECT_FALSE(isOutline(WorldPixel(image, frame, {1.5f, 0.4f, 0})));
  // Still on the tile but close to its edge, where a ring that grew inwards would show.
  EXPECT_FALSE(isOutline(WorldPixel(image, frame, {1.5f + 0.4f, 0.4f, 0})));
}

TEST_F(WorldDrawing, APartlyCoveredTileIsRingedNotFilled) {
  Frame frame = FloorFrame();
  frame.light.shadows.enabled = false;
  MeshDraw highlighted = Tile({0, 0.2f, 0});
  highlighted.outlineWidth = 0.12f;
  highlighted.outlineColor = {1, 0, 1, 1};
  frame.meshes.push_back(highlighted);
  frame.meshes.push_back(Tile({0.5f, 0.6f, 0}));  // lies over the right half of the highlighted one
  // The covering tile spans x from about 0 to 1 and the highlighted one ends at about 0.5, so the
  // point at 0.3 is over both of them.
  const Bitmap image = Draw(frame);

  auto isOutline = [](glm::u8vec4 p) { return p.r > 200 && p.b > 200 && p.g < 60; };
  // The covering tile's middle, over the hidden half, shows no outline colour; the ring still shows outside.
  EXPECT_FALSE(isOutline(WorldPixel(image, frame, {0.3f, 0.8f, 0})));
  EXPECT_TRUE(isOutline(WorldPixel(image, frame, {-0.56f, 0.4f, 0})));
}

TEST_F(WorldDrawing, TilesCostTheSameDrawCallsWhateverTheirNumber) {
  // Renders a frame with the given number of tiles and returns its draw calls. The statistics are
  // read straight after Render because the next frame replaces them.
  auto drawCalls = [&](int tiles) {
    Frame frame = FloorFrame();
    for (int i = 0; i < tiles; ++i) {
      // Twelve to a row, 0.6 apart, with rows stacked 0.3 higher. Tile 13, for example, gets
      // column 1 and row 1: x = -2.4, y = 0.5.
      MeshDraw tile = Tile({static_cast<float>(i % 12) * 0.6f - 3, 0.2f + static_cast<float>(i / 12) * 0.3f, 0});
      // Just the first tile is outlined, so the number of outlined tiles is the same for 10 and
      // for 150 tiles.
      tile.outlineWidth = i == 0 ? 0.05f : 0;
      frame.meshes.push_back(tile);
    }
    renderer_->Render(frame);
    // The extra instance is the floor. It casts no shadow and the tiles share one mesh, so one
    // shadow call covers them all.
    EXPECT_EQ(renderer_->Stats().meshInstances, tiles + 1);
    EXPECT_EQ(renderer_->Stats().shadowDrawCalls, 1);
    return renderer_->Stats().drawCalls;
  };
  const int ten = drawCalls(10);
  EXPECT_EQ(drawCalls(150), ten);
  // Floor, plain tiles, the outlined tile, its outline, and their shadows.
  EXPECT_EQ(ten, 5);
}

TEST_F(WorldDrawing, StillShadowsAreNotDrawnAgain) {
  Frame frame = FloorFrame();
  frame.meshes.push_back(Tile({0, 1.5f, 0}));
  renderer_->Render(frame);
  EXPECT_EQ(renderer_->Stats().shadowDrawCalls, 1);
  // The same frame again, with nothing moved: the shadows of the Render above are reused, hence
  // zero shadow calls.
  const Bitmap first = Draw(frame);
  EXPECT_EQ(renderer_->Stats().shadowDrawCalls, 0);
  // Comparing all the pixels shows that reusing the shadows changes nothing in the picture.
  EXPECT_EQ(first.pixels, Draw(frame).pixels);

  // Moving the caster draws them again, and its shadow follows.
  frame.meshes.back().transform = glm::translate(glm::mat4(1), {-1.5f, 1.5f, 0});
  const Bitmap moved = Draw(frame);
  EXPECT_EQ(renderer_->Stats().shadowDrawCalls, 1);
  EXPECT_GT(Brightness(WorldPixel(moved, frame, {0.95f, 0, 0})),
            Brightness(WorldPixel(first, frame, {0.95f, 0, 0})) * 1.2);
}

TEST_F(WorldDrawing, ReducedRenderScaleStillFillsTheWindow) {
  Frame frame = FloorFrame();
  frame.renderScale = 0.5f;
  // Placed away from the middle on purpose: an image that filled only part of the window would put
  // the tile somewhere else than WorldPixel looks.
  frame.meshes.push_back(Tile({1.5f, 0.2f, 1.5f}));
  const Bitmap image = Draw(frame);
  EXPECT_GT(WorldPixel(image, frame, {1.5f, 0.4f, 1.5f}).r, 150);
  EXPECT_LT(WorldPixel(image, frame, {1.5f, 0.4f, 1.5f}).g, 60);
  const glm::u8vec4 floor = WorldPixel(image, frame, {-2.5f, 0, -2.5f});
  // Near-equal red and blue mean grey, but black would pass that as well, so the next check also
  // asks for brightness.
  EXPECT_NEAR(floor.r, floor.b, 30);
  EXPECT_GT(floor.r, 100);
}

TEST_F(WorldDrawing, UnknownMeshesAndTexturesAreReportedOnceAndTheRestIsDrawn) {
  Frame frame = FloorFrame();
  const MeshId gone = renderer_->CreateMesh(BuildQuadMesh());
  // Destroying the mesh at once leaves a handle that was valid and now refers to nothing; the
  // texture below gets the same treatment.
  renderer_->DestroyMesh(gone);
  const TextureId goneTexture = renderer_->CreateTexture(Bitmap::Filled(1, 1, glm::u8vec4(255)));
  renderer_->DestroyTexture(goneTexture);
  frame.meshes.push_back({.mesh = gone});
  MeshDraw tile = Tile({0, 0.2f, 0});
  tile.texture = goneTexture;
  frame.meshes.push_back(tile);
  testing_support::ExpectLoggedError("unknown mesh");
  testing_support::ExpectLoggedError("unknown texture");
  // The frame is rendered here and again by Draw, while one error is expected for each handle, so
  // the second pass has to stay quiet.
  renderer_->Render(frame);
  const Bitmap image = Draw(frame);
  // The floor and the tile without its texture. The draw with the unknown mesh is left out of the
  // count.
  EXPECT_EQ(renderer_->Stats().meshInstances, 2);
  // The picture falls back to plain white.
  EXPECT_GT(std::min({WorldPixel(image, frame, {0, 0.4f, 0}).r, WorldPixel(image, frame, {0, 0.4f, 0}).b}), 170);
}

TEST_F(WorldDrawing, SpritesAreUnlitAndTintedByTheirColour) {
  Frame frame = FloorFrame();
  const MeshId quad = renderer_->CreateMesh(BuildQuadMesh());
  // Turned to face the camera above, one in the light and one in a tile's shadow.
  for (const float x : {-2.f, 0.95f}) {
    frame.meshes.push_back(
        {.mesh = quad,
         .material = Material::UnlitSprite,
         .texture = atlas_,
         .transform = glm::rotate(glm::translate(glm::mat4(1), {x, 0.1f, 0}), glm::radians(90.f), glm::vec3(1, 0, 0)),
         .color = {1, 1, 1, 1},
         .frontPicture = {0.5f, 0, 0.5f, 1}});
  }
  // Its shadow reaches the sprite at 0.95 but not the one at -2, so a sprite that took part in
  // lighting would differ between the two.
  frame.meshes.push_back(Tile({0, 1.5f, 0}));
  const Bitmap image = Draw(frame);
  for (const float x : {-2.f, 0.95f}) {
    const glm::u8vec4 sprite = WorldPixel(image, frame, {x, 0.1f, 0});
    // The tint is white, so the blue half of the atlas (20, 20, 230) must come through nearly
    // unchanged at both places.
    EXPECT_NEAR(sprite.b, 230, 3) << x;
    EXPECT_NEAR(sprite.r, 20, 3) << x;
  }
}

TEST_F(WorldDrawing, BillboardsFaceTheCameraAndBlendOverTheWorld) {
  Frame frame = FloorFrame();
  frame.billboards.push_back({.position = {0, 2, 0}, .size = {1, 1}, .color = {0, 1, 0, 1}});
  frame.billboards.push_back(
      {.position = {2, 2, 0}, .size = {1, 1}, .color = {1, 0, 0, 1}, .blend = BlendMode::Additive});
  frame.lines.push_back({.points = {{-2.5f, 1, -2}, {2.5f, 1, -2}}, .width = 0.3f, .color = {0, 0, 1, 1}});
  const Bitmap image = Draw(frame);
  // Off the centre in both x and z but within half the size of 1. Seen from above, a billboard
  // that stood upright would be edge-on and miss this point.
  const glm::u8vec4 green = WorldPixel(image, frame, {0.3f, 2, 0.3f});
  EXPECT_GT(green.g, 200);
  EXPECT_LT(green.r, 40);
  // Additive red on the light floor: red saturates, the floor's green stays.
  const glm::u8vec4 added = WorldPixel(image, frame, {2, 2, 0});
  EXPECT_EQ(added.r, 255);
  EXPECT_GT(added.g, 100);
  const glm::u8vec4 line = WorldPixel(image, frame, {0, 1, -2});
  EXPECT_GT(line.b, 200);
  EXPECT_LT(line.r, 40);
}

}  // namespace
}  // namespace engine::testing_render

/*
 * Checks the atlas builder from end to end, and then the atlases that the build made for the game.
 * The fixture tests read a description, build and write the atlas at a chosen density, and load
 * the JSON index and the PNG back, so they judge the files and not the builder's memory. Rects in
 * the index are in pixels of the picture, while sizes and borders are in design units; the density
 * links the two. The last test reads finished files only and needs the build to have run first.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb_image.h>

#include <fstream>
#include <set>

#include "atlas_builder.h"
#include "atlas_description.h"
#include "atlas_writer.h"
#include "temp_folder.h"

namespace content {
namespace {

using Json = nlohmann::ordered_json;

// Relative paths, so the tests depend on the working directory; the font is the system's own and
// must be installed.
const std::filesystem::path kFixture = "test_content/atlases/fixture.json";
const std::filesystem::path kFixtureArt = "test_content/atlases/art";
const std::filesystem::path kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

struct Rect {
  int x, y, width, height;
};

Rect RectOf(const Json& sprite) {
  const Json& rect = sprite.at("rect");
  return {rect[0].get<int>(), rect[1].get<int>(), rect[2].get<int>(), rect[3].get<int>()};
}

// A built atlas read back from its two files, as the game will read it.
struct WrittenAtlas {
  Json index;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  // Rows follow each other without gaps, four bytes to a pixel: at width 64, pixel (3, 2) starts
  // at byte (2 * 64 + 3) * 4 = 524. The point must lie inside the picture, as nothing checks it
  // here.
  const uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

WrittenAtlas BuildFixture(float density) {
  const std::filesystem::path folder = TestFolder() / fmt::format("density_{}", density);
  // Emptied first, so that files left by an earlier run cannot stand in for ones that were not
  // written.
  std::filesystem::remove_all(folder);
  const AtlasDescription description = ReadAtlasDescription(kFixture, kFixtureArt);
  WriteAtlas(BuildAtlas(description, {density, kEmojiFont, 4096}), folder);

  WrittenAtlas atlas;
  std::ifstream stream(folder / "fixture.json");
  atlas.index = Json::parse(stream);
  int channels = 0;
  // The last argument makes stb_image deliver four channels whatever the PNG stores, which Pixel()
  // relies on. The bytes are copied out before the picture is freed; if loading fails, rgba stays
  // empty.
  uint8_t* pixels = stbi_load((folder / "fixture.png").c_str(), &atlas.width, &atlas.height, &channels, 4);
  EXPECT_NE(pixels, nullptr);
  if (pixels) atlas.rgba.assign(pixels, pixels + static_cast<size_t>(atlas.width) * atlas.height * 4);
  stbi_image_free(pixels);
  return atlas;
}

// The pixel must be fully opaque as well. All four channels are checked even after one differs, so
// a failure shows the whole colour.
void ExpectColour(const uint8_t* pixel, uint8_t red, uint8_t green, uint8_t blue, const char* where) {
  EXPECT_EQ(pixel[0], red) << where;
  EXPECT_EQ(pixel[1], green) << where;
  EXPECT_EQ(pixel[2], blue) << where;
  EXPECT_EQ(pixel[3], 255) << where;
}

TEST(AtlasBuild, SpritesLieApartInsideTheAtlasAtEveryDensity) {
  for (const float density : {1.f, 2.f, 0.5f}) {
    SCOPED_TRACE(testing::Message() << "density " << density);
    const WrittenAtlas atlas = BuildFixture(density);
    ASSERT_FALSE(atlas.rgba.empty());
    EXPECT_EQ(atlas.index.at("width"), atlas.width);
    EXPECT_EQ(atlas.index.at("height"), atlas.height);
    EXPECT_EQ(atlas.index.at("image"), "fixture.png");
    const Json& sprites = atlas.index.at("sprites");
    ASSERT_EQ(sprites.size(), 4u);
    std::vector<Rect> rects;
    for (const auto& [name, sprite] : sprites.items()) {
      const Rect rect = RectOf(sprite);
      // The bar, 30 x 10 in design units, takes 60 x 20 pixels at density 2 and 15 x 5 at density
      // 0.5.
      EXPECT_EQ(rect.width, std::lround(sprite.at("size")[0].get<float>() * density)) << name;
      EXPECT_EQ(rect.height, std::lround(sprite.at("size")[1].get<float>() * density)) << name;
      // The margins are pixels and do not scale with the density: 2 to each edge of the picture
      // and 4 between sprites.
      EXPECT_GE(rect.x, 2) << name;
      EXPECT_GE(rect.y, 2) << name;
      EXPECT_LE(rect.x + rect.width + 2, atlas.width) << name;
      EXPECT_LE(rect.y + rect.height + 2, atlas.height) << name;
      for (const Rect& other : rects) {
        // Two rects are apart when one lies at least 4 pixels beyond the other on either axis:
        // next to a rect at x 2 that is 30 wide, another may start at x 36. Each rect is compared
        // with the earlier ones, which covers each pair once.
        const bool apart = rect.x >= other.x + other.width + 4 || other.x >= rect.x + rect.width + 4 ||
                           rect.y >= other.y + other.height + 4 || other.y >= rect.y + rect.height + 4;
        EXPECT_TRUE(apart) << name << " lies within the padding of another sprite";
      }
      rects.push_back(rect);
    }
  }
}

TEST(AtlasBuild, KeepsNineSliceBordersPivotsAndSizesInDesignUnits) {
  const WrittenAtlas atlas = BuildFixture(2);
  const Json& sprites = atlas.index.at("sprites");
  // Built at density 2, yet borders and sizes are not doubled: the bar is still 30 x 10 in the
  // index, though its rect has twice as many pixels each way.
  EXPECT_EQ(sprites.at("red_square").at("border"), Json::parse(R"({"left":4,"bottom":6,"right":8,"top":10})"));
  EXPECT_EQ(sprites.at("bar").at("border"), Json::parse(R"({"left":3,"bottom":3,"right":3,"top":3})"));
  EXPECT_FALSE(sprites.at("green_dot").contains("border"));
  EXPECT_EQ(sprites.at("bar").at("pivot"), Json::parse("[0,1]"));
  EXPECT_EQ(sprites.at("red_square").at("pivot"), Json::parse("[0.5,0.5]"));
  EXPECT_EQ(sprites.at("bar").at("size"), Json::parse("[30,10]"));
  EXPECT_EQ(sprites.at("green_dot").at("size"), Json::parse("[20,12]"));
  EXPECT_EQ(atlas.index.at("density"), 2);
  // The description's order, which a designer reads the file in.
  std::vector<std::string> names;
  // This needs ordered_json, which keeps the order of the file; the plain json type would sort the
  // names and put "bar" first.
  for (const auto& [name, sprite] : sprites.items()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"red_square", "bar", "green_dot", "strawberry"}));
}

TEST(AtlasBuild, DrawsEachSpriteInItsRectAndRepeatsItsEdges) {
  const WrittenAtlas atlas = BuildFixture(1);
  const Json& sprites = atlas.index.at("sprites");
  const Rect red = RectOf(sprites.at("red_square"));
  const Rect blue = RectOf(sprites.at("bar"));
  ExpectColour(atlas.Pixel(red.x, red.y), 255, 0, 0, "red corner");
  ExpectColour(atlas.Pixel(red.x + red.width - 1, red.y + red.height - 1), 255, 0, 0, "red far corner");
  ExpectColour(atlas.Pixel(blue.x + blue.width / 2, blue.y + blue.height / 2), 0, 0, 255, "blue middle");
  // Half of the padding repeats the edge; the pixel past it stays clear.
  ExpectColour(atlas.Pixel(red.x - 2, red.y - 2), 255, 0, 0, "red extruded corner");
  // The first pixel past the rect is at x + width, so this is the second one out, the last that
  // still repeats the edge.
  ExpectColour(atlas.Pixel(red.x + red.width + 1, red.y + 5), 255, 0, 0, "red extruded right edge");
  ExpectColour(atlas.Pixel(blue.x + 3, blue.y + blue.height + 1), 0, 0, 255, "blue extruded bottom edge");
  // With the sprite at x 2, the pixel three to the left would be outside the picture. Only opaque
  // red counts as a fault; a clear pixel that keeps a red colour passes.
  if (red.x >= 3) {
    const uint8_t* past = atlas.Pixel(red.x - 3, red.y);
    EXPECT_FALSE(past[0] == 255 && past[1] == 0 && past[3] == 255) << "the edge repeats too far";
  }

  // A clear corner of the dot takes its colour, not black, so filtering brings no dark fringe.
  const Rect dot = RectOf(sprites.at("green_dot"));
  // One pixel in from the corner is still outside the dot, so its alpha is 0 while its green stays
  // high.
  const uint8_t* clear = atlas.Pixel(dot.x + 1, dot.y + 1);
  EXPECT_EQ(clear[3], 0);
  EXPECT_GT(clear[1], 200);

  const Rect strawberry = RectOf(sprites.at("strawberry"));
  const uint8_t* middle = atlas.Pixel(strawberry.x + strawberry.width / 2, strawberry.y + strawberry.height / 2);
  EXPECT_EQ(middle[3], 255);
  // The exact shades depend on the installed font, so the check asks only for clearly more red
  // than green.
  EXPECT_GT(middle[0], middle[1] + 80) << "the strawberry is red";
}

// The game's own atlases, as the build made them: each sprite inside its picture, apart from the others, at the
// stated density, with borders that fit, and its name used by no other atlas, so the game can find it by name alone.
TEST(BuiltAtlases, HoldEverySpriteApartAndInside) {
  const std::filesystem::path folder = "built/atlases";
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << "the build makes the atlases before the tests run";
  int atlases = 0;
  // Kept across all atlases, unlike the rects below, which start afresh for each picture.
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    ++atlases;
    SCOPED_TRACE(entry.path().string());
    std::ifstream stream(entry.path());
    const Json index = Json::parse(stream);
    int width = 0;
    int height = 0;
    int channels = 0;
    // Reads the size from the picture's header without decoding the pixels. A failure here ends
    // the whole test, so the remaining atlases go unchecked.
    ASSERT_TRUE(stbi_info((folder / index.at("image").get<std::string>()).c_str(), &width, &height, &channels));
    EXPECT_EQ(width, index.at("width"));
    EXPECT_EQ(height, index.at("height"));
    const float density = index.at("density");
    std::vector<Rect> rects;
    for (const auto& [name, sprite] : index.at("sprites").items()) {
      EXPECT_TRUE(names.insert(name).second) << name << " is in two atlases";
      const Rect rect = RectOf(sprite);
      const float designWidth = sprite.at("size")[0];
      const float designHeight = sprite.at("size")[1];
      // A sprite never shrinks to nothing: 0.8 units at density 0.5 make 0.4 pixels, which rounds
      // to 0 and is raised to 1. The 1L matches the long that lround returns, as std::max needs
      // both of one type.
      EXPECT_EQ(rect.width, std::max(1L, std::lround(designWidth * density))) << name;
      EXPECT_EQ(rect.height, std::max(1L, std::lround(designHeight * density))) << name;
      EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= width && rect.y + rect.height <= height) << name;
      for (const Rect& other : rects) {
        // Rects may touch here, as no padding is asked for; the fixture test is the one that
        // checks the gap.
        const bool apart = rect.x >= other.x + other.width || other.x >= rect.x + rect.width ||
                           rect.y >= other.y + other.height || other.y >= rect.y + rect.height;
        EXPECT_TRUE(apart) << name << " overlaps another sprite";
      }
      rects.push_back(rect);
      if (sprite.contains("border")) {
        const Json& border = sprite.at("border");
        // Opposite borders that add up to more than the size would leave no room for the middle of
        // a nine-slice.
        EXPECT_LE(border.at("left").get<float>() + border.at("right").get<float>(), designWidth) << name;
        EXPECT_LE(border.at("bottom").get<float>() + border.at("top").get<float>(), designHeight) << name;
      }
    }
  }
  // Without this, a folder with no index files would pass, as the loop would check nothing.
  EXPECT_GE(atlases, 3);
}

}  // namespace
}  // namespace content

/*
 * Tests how an atlas description is read from JSON: the defaults it fills in and the messages it
 * gives for faulty input. Each test writes its description into its own scratch folder, while the
 * SVG files come from the shared fixture art. Faulty cases go through both reading and building,
 * as the text they expect may come from either step.
 */
#include "atlas_description.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "atlas_builder.h"
#include "temp_folder.h"

namespace content {
namespace {

const std::filesystem::path kFixtureArt = "test_content/atlases/art";

// The name becomes the file name, and a description must carry the same name inside, so callers
// keep the two equal unless they test that rule.
std::filesystem::path WriteDescription(const std::string& name, const std::string& text) {
  const std::filesystem::path file = TestFolder() / (name + ".json");
  std::ofstream(file) << text;
  return file;
}

// Gives the message of the first fault. Without a fault the text "no error" matches none of the
// expected messages, so the case fails; an exception that is not a runtime_error passes through
// and fails the test.
std::string ErrorOf(const std::filesystem::path& file) {
  try {
    BuildAtlas(ReadAtlasDescription(file, kFixtureArt), {1, "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 4096});
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "no error";
}

TEST(AtlasDescription, ReadsDefaultsAndNamesFromTheFile) {
  const std::filesystem::path file = WriteDescription("defaults", R"({
    "name": "defaults",
    "svg": [{ "file": "red_square.svg" }],
    "emojiSize": [30, 20],
    "emoji": [{ "name": "eye", "code": "1F441 FE0F" }, { "name": "fox", "code": "1F98A", "size": 50 }]
  })");
  const AtlasDescription atlas = ReadAtlasDescription(file, kFixtureArt);
  // The file sets neither padding nor a name for the SVG, so the padding is 4 and the name is the
  // file name without its extension. The SVG's size stays unset.
  EXPECT_EQ(atlas.padding, 4);
  ASSERT_EQ(atlas.sprites.size(), 3u);
  EXPECT_EQ(atlas.sprites[0].name, "red_square");
  EXPECT_EQ(atlas.sprites[0].svg, kFixtureArt / "red_square.svg");
  EXPECT_FALSE(atlas.sprites[0].size);
  // Codes separated by a space form one emoji: here two code points, the second a variation
  // selector.
  EXPECT_EQ(atlas.sprites[1].emoji, U"\U0001F441\uFE0F");
  // The eye has no size of its own and takes emojiSize, 30 x 20. The fox gives the single number
  // 50, which overrides that and stands for both sides.
  EXPECT_EQ(atlas.sprites[1].size->width, 30);
  EXPECT_EQ(atlas.sprites[1].size->height, 20);
  EXPECT_EQ(atlas.sprites[2].size->width, 50);
  EXPECT_EQ(atlas.sprites[2].size->height, 50);
}

// Each fault names the file and the place in it, so a designer can find it without a debugger.
TEST(AtlasDescription, ReportsFaultsWithFileAndPlace) {
  struct Case {
    const char* name;
    const char* text;
    const char* error;
  };
  // Most cases break one rule each. The second SVG in "twice" takes the name that the first gets
  // from its file, "renamed" holds another name than its file, and in "wide_border" 20 + 11 = 31
  // exceeds the bar's width of 30.
  const Case cases[] = {
      {"not_json", "{ \"name\": ", "not_json.json: /: "},
      {"unknown_field", R"({"name":"unknown_field","svg":[{"file":"red_square.svg","colour":1}]})",
       "unknown_field.json: /svg/0/colour: unknown field"},
      {"missing_svg", R"({"name":"missing_svg","svg":[{"file":"nothing.svg"}]})",
       "missing_svg.json: /svg/0/file: no file"},
      {"bad_code", R"({"name":"bad_code","emoji":[{"name":"x","code":"1F4G1","size":8}]})",
       "bad_code.json: /emoji/0/code: expected hexadecimal"},
      {"no_size", R"({"name":"no_size","emoji":[{"name":"x","code":"1F353"}]})", "/emoji/0: an emoji needs a size"},
      {"twice", R"({"name":"twice","svg":[{"file":"red_square.svg"},{"file":"blue_bar.svg","name":"red_square"}]})",
       "two sprites are named \"red_square\""},
      {"renamed", R"({"name":"other","svg":[{"file":"red_square.svg"}]})",
       "renamed.json: /name: an atlas is named like"},
      {"bad_pivot", R"({"name":"bad_pivot","svg":[{"file":"red_square.svg","pivot":[0.5,2]}]})",
       "/svg/0/pivot: a pivot lies from 0 to 1"},
      {"empty", R"({"name":"empty"})", "the atlas holds no sprite"},
      {"bad_name", R"({"name":"bad_name","svg":[{"file":"red_square.svg","name":"Red Square"}]})",
       "/svg/0/name: \"Red Square\" is not a snake_case name"},
      {"wide_border", R"({"name":"wide_border","svg":[{"file":"blue_bar.svg","border":{"left":20,"right":11}}]})",
       "sprite \"blue_bar\": its border is larger than its size 30 x 10"},
      {"no_glyph", R"({"name":"no_glyph","emoji":[{"name":"letter","code":"E000","size":8}]})",
       "sprite \"letter\": the emoji font has no single glyph for E000"},
  };
  for (const Case& c : cases) {
    const std::string error = ErrorOf(WriteDescription(c.name, c.text));
    // Looks for a part of the message only, so some cases leave out the file name and check just
    // the place or the reason.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
  }
}

}  // namespace
}  // namespace content

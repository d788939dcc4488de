/*
 * Tests the authoring helpers that edit templates, format JSON, step through sprites and rewrite
 * level tuning. Each test works on its own scratch copy of a few shipped files, so saving never
 * touches the real content. The edit tests load, change and save, then load a second time and
 * check that copy, which proves that the change reached the disk. Some expected values come from
 * the shipped files, so a change to that content can break a test here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "authoring/level_tables.h"
#include "authoring/sprite_steps.h"
#include "authoring/template_files.h"
#include "tools/content/atlases/temp_folder.h"

namespace authoring {
namespace {

namespace fs = std::filesystem;

// A copy of the shipped content's level tuning, tile atlas and item template, and two small templates of its own.
class AuthoringTest : public testing::Test {
 protected:
  // The shipped files are found through the working directory, so the tests must run in a folder
  // that holds "content".
  void SetUp() override {
    content_ = content::TestFolder() / "content";
    const fs::path shipped = fs::current_path() / "content";
    for (const char* file : {"GameAssets/GameConfig.json", "art/atlases/tiles.json", "templates/level/item.json"}) {
      fs::create_directories((content_ / file).parent_path());
      fs::copy_file(shipped / file, content_ / file, fs::copy_options::overwrite_existing);
    }
    Write("templates/test/moved.json", R"({"name": "Moved", "position": [1, 2, 3],
      "children": [{"name": "Model", "position": [4, 5, 6], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
                   {"name": "Second", "position": [7, 8, 9]}]})");
    Write("templates/test/empty.json", R"({"name": "Empty", "position": [1, 2, 3]})");
  }
  // The parent is the folder that TestFolder() made for this test; removing it takes the content
  // copy along.
  void TearDown() override { fs::remove_all(content_.parent_path()); }
  void Write(const std::string& file, const std::string& text) {
    fs::create_directories((content_ / file).parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a test loads it.
    std::ofstream(content_ / file) << text;
  }
  fs::path content_;
};

TEST_F(AuthoringTest, TemplatesTellTheirNamesAndWhetherTheyHaveAChild) {
  // Template names are paths below "templates" without ".json", and the results come back in the
  // order asked for.
  std::vector<TemplateFile> files = LoadTemplates(content_, {"level/item", "test/moved", "test/empty"});
  EXPECT_EQ(files[0].ObjectName(), "Item");
  EXPECT_TRUE(files[0].HasChild());
  EXPECT_TRUE(files[1].HasChild());
  EXPECT_FALSE(files[2].HasChild());
  EXPECT_THROW(TemplateFile::Load(content_, "test/missing"), std::runtime_error);
}

TEST_F(AuthoringTest, TheEditsTouchTheFirstChildOnlyAndSurviveAReload) {
  TemplateFile moved = TemplateFile::Load(content_, "test/moved");
  // The child called "Model" takes the name of the template's root, "Moved". The reset then drops
  // the root's position and the first child's position, rotation and scale, while the second child
  // must come back unchanged.
  moved.NameFirstChild();
  moved.ResetTransforms();
  moved.Save();

  TemplateFile again = TemplateFile::Load(content_, "test/moved");
  EXPECT_FALSE(again.json.Contains("position"));
  const engine::Value& first = again.json["children"][0];
  EXPECT_EQ(first["name"].AsString(), "Moved");
  for (const char* key : {"position", "rotation", "scale"}) EXPECT_FALSE(first.Contains(key)) << key;
  EXPECT_EQ(engine::ToJson(again.json["children"][1]), R"({"name":"Second","position":[7,8,9]})");

  // A template without a child keeps even its own place.
  TemplateFile empty = TemplateFile::Load(content_, "test/empty");
  empty.ResetTransforms();
  EXPECT_TRUE(empty.json.Contains("position"));
}

TEST_F(AuthoringTest, CompactJsonKeepsShortContainersOnALine) {
  engine::Value value = engine::ParseJson(R"({"a": [1, 2], "b": {"c": "a text long enough to break"}})");
  // The outer object takes 56 characters on one line, more than 40, so it breaks. The object under
  // "b" takes 36 and stays whole although its line, with indent and key, is 43 long: the limit
  // counts the container's own text. With 0 as the third argument even the outer object stays on
  // one line.
  EXPECT_EQ(CompactJson(value, 40), "{\n  \"a\": [1, 2],\n  \"b\": {\"c\": \"a text long enough to break\"}\n}\n");
  EXPECT_EQ(CompactJson(value, 40, 0), R"({"a": [1, 2], "b": {"c": "a text long enough to break"}})"
                                       "\n");
}

TEST_F(AuthoringTest, SpriteStepsWrapAtBothEnds) {
  const std::vector<std::string> tiles = AtlasSprites(content_, "tiles");
  ASSERT_GT(tiles.size(), 2u);
  const int last = static_cast<int>(tiles.size()) - 1;
  // The third argument is the number of sprites, not the last index: a step back from 0 lands on
  // the last one and a step on from there returns to 0. A count of 0 has no index to give and
  // throws.
  EXPECT_EQ(StepIndex(0, -1, last + 1), last);
  EXPECT_EQ(StepIndex(last, 1, last + 1), 0);
  EXPECT_EQ(StepIndex(3, 1, last + 1), 4);
  EXPECT_THROW(StepIndex(0, 1, 0), std::invalid_argument);
}

TEST_F(AuthoringTest, LevelTimesAndImportsRewriteTheTuningCopy) {
  LevelTable levels = LevelTable::Load(content_, false);
  // Times go to consecutive levels from the one given, so levels 2, 3 and 4 get 111, 112 and 113,
  // found below at indices 1 to 3. Commas and spaces both separate numbers.
  levels.SetTimes(2, ParseNumbers("111, 112 113"));
  EXPECT_THROW(levels.SetTimes(100, {1, 2}), std::runtime_error) << "there is no level 101";
  // A line reads level, time, then tile*amount pairs. Level 5 exists, so its time and tiles are
  // replaced; level 999 does not, so a record is added at the end. The blank line is skipped.
  levels.Import("5: 150 | 101*6 102*3\n\n999: 60 | 103*9\n");
  levels.Save();

  LevelTable again = LevelTable::Load(content_, false);
  const engine::Value& list = again.json["levelConfigs"];
  // The 90 is the shipped time of level 1, which neither edit names.
  EXPECT_EQ(list[0]["levelTime"].AsInt(), 90) << "level 1 kept";
  EXPECT_EQ(list[1]["levelTime"].AsInt(), 111);
  EXPECT_EQ(list[3]["levelTime"].AsInt(), 113);
  EXPECT_EQ(list[4]["levelTime"].AsInt(), 150);
  EXPECT_EQ(engine::ToJson(list[4]["levelDetails"]), R"([{"tileID":101,"amount":6},{"tileID":102,"amount":3}])");
  EXPECT_EQ(list[4]["name"].AsString(), "Level 5") << "the rest of the record stays";
  const engine::Value& added = list.AsArray().back();
  EXPECT_EQ(added["level"].AsInt(), 999);
  EXPECT_EQ(added["id"].AsInt(), 10999);

  // In turn: no colon after the level, an amount of 4 where the accepted lines use 3, 6 and 9, a
  // time that is no number, and no tiles after the bar.
  for (const char* bad : {"7 150 | 101*6", "7: 150 | 101*4", "7: soon | 101*3", "7: 150 |"}) {
    EXPECT_THROW(again.Import(bad), std::runtime_error) << bad;
  }
  EXPECT_THROW(ParseNumbers("90, ninety"), std::runtime_error);
}

}  // namespace
}  // namespace authoring

/*
 * Checks the save format against a separate Python implementation, in both directions and on a
 * file kept from earlier. SaveFormatScript runs the script in a shell and returns its exit status
 * and output; the tests then compare what one side wrote with what the other side reads. A file
 * meant for the game has to be in place before the first Profile::Ins, since that call loads it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "save_parts.h"

namespace save_test {
namespace {

const std::string kFolder = std::string(TESTS_SOURCE_DIR) + "/framework/data/save/";

struct ScriptRun {
  // Stays at -1 if the script could not be started. Otherwise it is the raw status from pclose,
  // where 0 means a normal exit with code 0 and an exit code of 1 shows as 256.
  int status = -1;
  std::string output;
};

// The format's second implementation, which shares no code with the game's ciphers.
ScriptRun SaveFormatScript(const std::string& arguments) {
  // The arguments reach the shell as they are, so callers wrap paths in Quoted to keep spaces from
  // splitting them.
  std::string command = "python3 '" + kFolder + "save_format.py' " + arguments;
  ScriptRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  while (std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), read);
  run.status = ::pclose(pipe);
  return run;
}

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

class SaveFormat : public SaveStoreTest {
 protected:
  std::string Password() const { return orvix::Keys().savePassword; }
};

TEST_F(SaveFormat, TheSecondImplementationChecksItsOwnCipher) {
  ScriptRun run = SaveFormatScript("selftest");
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(SaveFormat, AFileTheStoreWroteReadsElsewhere) {
  std::shared_ptr<Profile> profile = Profile::Ins();
  profile->loginDay = 6;
  // Mixes a two-byte letter with a character outside the basic plane, which takes four bytes in
  // UTF-8 and a surrogate pair in JSON escapes.
  profile->nick = "Zoë 🐝";
  profile->ratio = 1.0 / 3.0;
  profile->stats[2] = orvix::StatData(orvix::StatValue(-7));
  profile->safeStats[3] = orvix::SafeStatData(orvix::StatValue(90));
  profile->Save();

  ScriptRun run = SaveFormatScript("read " + Password() + " " + Quoted(FileOf("Profile")));
  ASSERT_EQ(run.status, 0) << run.output;
  engine::Value read = engine::ParseJson(run.output);
  EXPECT_EQ(read["$type"], engine::Value("save_test.Profile"));
  EXPECT_EQ(read["loginDay"], engine::Value(6));
  EXPECT_EQ(read["nick"], engine::Value("Zoë 🐝"));
  EXPECT_EQ(read["ratio"], engine::Value(1.0 / 3.0));
  EXPECT_EQ(read["stats"]["2"]["value"]["m_IntValue"], engine::Value(-7));
  // A protected stat is stored as a string of bytes, so the 90 does not stand in the file as a
  // plain number.
  EXPECT_TRUE(read["safeStats"]["3"]["value"]["bytes"].IsString());
}

TEST_F(SaveFormat, AFileWrittenElsewhereLoads) {
  std::filesystem::path json = contentDir_ / "profile.json";
  WriteBytes(json, R"({"$type": "save_test.Profile", "loginDay": 17, "nick": "Ünï", "ratio": 0.1, "days": [9]})");
  // No part has been saved yet in this test, so the folder may not exist and the script needs it
  // for its output.
  std::filesystem::create_directories(DataFolder());
  ScriptRun run = SaveFormatScript("write " + Password() + " " + Quoted(json) + " " + Quoted(FileOf("Profile")));
  ASSERT_EQ(run.status, 0) << run.output;

  std::shared_ptr<Profile> profile = Profile::Ins();
  EXPECT_EQ(profile->loginDay, 17);
  EXPECT_EQ(profile->nick, "Ünï");
  EXPECT_EQ(profile->ratio, 0.1);
  EXPECT_EQ(profile->days, std::vector<int>{9});
  // A file that could not be read would be replaced by a new part with only a warning, so the
  // absence of one is checked as well.
  EXPECT_EQ(WarningsWith("LocalData failed"), 0);
}

// A file written once by the second implementation and kept: later versions of the game must go on reading it.
TEST_F(SaveFormat, TheKeptFileLoads) {
  std::filesystem::create_directories(DataFolder());
  std::filesystem::copy_file(kFolder + "fixtures/profile.save", FileOf("Profile"));
  std::shared_ptr<Profile> profile = Profile::Ins();
  EXPECT_EQ(WarningsWith("LocalData failed"), 0);
  EXPECT_EQ(profile->loginDay, 41);
  EXPECT_EQ(profile->nick, "Zoë 🐝");
  EXPECT_EQ(profile->ratio, 0.1 + 0.2);
  EXPECT_EQ(profile->days, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(profile->stats[9].value, orvix::StatValue(2.5f));
  EXPECT_EQ(profile->stats[2].value, orvix::StatValue(-7));
  std::vector<int> order;
  for (const auto& [id, stat] : profile->stats) order.push_back(id);
  // The ids come back in the order of the file, 9 before 2, and not sorted.
  EXPECT_EQ(order, (std::vector<int>{9, 2}));
}

}  // namespace
}  // namespace save_test

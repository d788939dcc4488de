/*
 * Exercises a key-value store kept as a JSON file, through the shared instance and through
 * separate instances opened on the same file. Changes stay in memory until Save, and ResetShared
 * drops the shared instance so that the next Get reads the disk again. Each test works in its own
 * temporary folder, named by process and test, so runs side by side do not meet. The last tests
 * check how the default folder follows from two environment values passed as arguments.
 */
#include "engine/device/preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/device/data_directory.h"
#include "logged_errors.h"

namespace {

namespace fs = std::filesystem;
using engine::Preferences;

class PreferencesTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("tilebasket-preferences-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    // The directory is set before the old instance is dropped, so the next Get opens its file in
    // this test's folder.
    engine::SetDataDirectory(folder_);
    Preferences::ResetShared();
  }
  void TearDown() override {
    Preferences::ResetShared();
    engine::SetDataDirectory({});
    fs::remove_all(folder_);
  }

  fs::path folder_;
};

TEST_F(PreferencesTest, ValuesSurviveAReloadFromDisk) {
  Preferences& stored = Preferences::Get();
  EXPECT_EQ(stored.File(), folder_ / "preferences.json");
  stored.SetInt("trackingPlayInDateCount", 3);
  stored.SetFloat("volume", 0.1f);
  stored.SetString("trackingUserId", "u-42");
  stored.SetString("gone", "soon");
  // Deleted before the save, so the key must be missing from the file too, not just from memory.
  stored.DeleteKey("gone");
  ASSERT_TRUE(stored.Save());
  EXPECT_FALSE(stored.HasUnsavedChanges());

  // Without this the checks would only see values still in memory. The reference stored belongs to
  // the dropped instance, so only reloaded is used from here on.
  Preferences::ResetShared();
  Preferences& reloaded = Preferences::Get();
  EXPECT_EQ(reloaded.GetInt("trackingPlayInDateCount"), 3);
  // Compared exactly: the float must survive its trip through JSON text unchanged.
  EXPECT_EQ(reloaded.GetFloat("volume"), 0.1f);
  EXPECT_EQ(reloaded.GetString("trackingUserId"), "u-42");
  EXPECT_FALSE(reloaded.HasKey("gone"));
  EXPECT_EQ(reloaded.GetInt("absent", 1), 1);
  // Each key keeps its kind; a float may be read from a whole number.
  EXPECT_EQ(reloaded.GetInt("trackingUserId", -1), -1);
  // A value of another kind counts as absent, so the given default comes back.
  EXPECT_EQ(reloaded.GetString("volume", "none"), "none");
  EXPECT_EQ(reloaded.GetFloat("trackingPlayInDateCount"), 3.f);

  reloaded.DeleteAll();
  ASSERT_TRUE(reloaded.Save());
  // A new instance reads the file, which shows that the deletion reached the disk.
  EXPECT_FALSE(Preferences(folder_ / "preferences.json").HasKey("volume"));
}

TEST_F(PreferencesTest, ACorruptFileIsLoggedAndTreatedAsEmpty) {
  // The first text breaks off inside a string; the second is valid JSON but an array, not an
  // object. Both must end the same way.
  for (const char* text : {"{\"trackingUserId\": \"u-", "[1, 2]"}) {
    fs::create_directories(folder_);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // store opens it.
    std::ofstream(folder_ / "preferences.json") << text;
    Preferences stored(folder_ / "preferences.json");
    EXPECT_FALSE(stored.HasKey("trackingUserId"));
    std::vector<std::string> warnings = testing_support::LoggedWarnings();
    ASSERT_FALSE(warnings.empty());
    // The second round may still see the first round's warning, so the newest one is examined.
    EXPECT_NE(warnings.back().find("corrupt"), std::string::npos) << warnings.back();

    // The next save writes a sound file again.
    stored.SetString("trackingUserId", "u-7");
    ASSERT_TRUE(stored.Save());
    EXPECT_EQ(Preferences(folder_ / "preferences.json").GetString("trackingUserId"), "u-7");
  }
}

TEST_F(PreferencesTest, AFailedSaveIsLoggedAndKeepsTheChanges) {
  // A folder where the file should be.
  fs::create_directories(folder_ / "preferences.json" / "in-the-way");
  // The folder in the file's place is not empty, so a file cannot be renamed over it either.
  Preferences stored(folder_ / "preferences.json");
  stored.SetInt("rizevacore_match_count", 5);
  testing_support::ExpectLoggedError("Cannot save the preferences");
  EXPECT_FALSE(stored.Save());
  // The changes still count as unsaved, so a later Save can try again.
  EXPECT_TRUE(stored.HasUnsavedChanges());
}

struct DataDirectoryCase {
  // A null pointer stands for a variable that is not set.
  const char* xdgDataHome;
  const char* home;
  const char* expected;
};

// GoogleTest calls this to show a case by its expected path instead of its raw bytes.
void PrintTo(const DataDirectoryCase& c, std::ostream* out) { *out << c.expected; }

class DefaultDataDirectoryTest : public testing::TestWithParam<DataDirectoryCase> {};

TEST_P(DefaultDataDirectoryTest, FollowsTheXdgRules) {
  EXPECT_EQ(engine::DefaultDataDirectory(GetParam().xdgDataHome, GetParam().home), fs::path(GetParam().expected));
}

// An empty or relative XDG value is treated like an unset one, which leads to .local/share under
// the home folder. With neither value, a relative folder name is left.
INSTANTIATE_TEST_SUITE_P(Environments, DefaultDataDirectoryTest,
                         testing::Values(DataDirectoryCase{"/data", "/home/ana", "/data/tilebasket"},
                                         DataDirectoryCase{nullptr, "/home/ana", "/home/ana/.local/share/tilebasket"},
                                         DataDirectoryCase{"", "/home/ana", "/home/ana/.local/share/tilebasket"},
                                         DataDirectoryCase{"relative/data", "/home/ana",
                                                           "/home/ana/.local/share/tilebasket"},
                                         DataDirectoryCase{nullptr, nullptr, "tilebasket-data"}));

}  // namespace

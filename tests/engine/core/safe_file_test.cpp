/*
 * Exercises ReplaceFileSafely, which writes a temporary file and then renames it over the target,
 * so that a failure on the way leaves the old content whole. Each test works in a folder of its
 * own under the system's temporary directory.
 */
#include "engine/core/safe_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace {

namespace fs = std::filesystem;

class SafeFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("tilebasket-safe-file-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
    // The process id and test name keep simultaneous runs apart; this clears what an earlier run
    // with the same id may have left.
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  fs::path folder_;
};

TEST_F(SafeFileTest, ReplacesTheFileAndLeavesNoTemporaryFile) {
  fs::path file = folder_ / "nested" / "save.json";
  // Neither folder exists yet: the call creates missing parents.
  engine::ReplaceFileSafely(file, "old");
  engine::ReplaceFileSafely(file, "new");
  EXPECT_EQ(Read(file), "new");
  EXPECT_FALSE(fs::exists(engine::TemporaryPathFor(file)));
  // Counting the folder's entries also catches a leftover under some other name.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(SafeFileTest, AnOwnerOnlyFileIsReadableByItsUserAloneAlsoOverALeftTemporaryFile) {
  fs::path file = folder_ / "secret.json";
  fs::create_directories(folder_);
  // A crash left a temporary file readable by all.
  std::ofstream(engine::TemporaryPathFor(file)) << "half";
  fs::permissions(engine::TemporaryPathFor(file), fs::perms::all);
  // A rename keeps the mode of the temporary file, so the leftover's open permissions must not
  // survive, or others could read the token.
  engine::ReplaceFileSafely(file, "token", engine::FileAccess::OwnerOnly);
  EXPECT_EQ(Read(file), "token");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SafeFileTest, AFailureBeforeTheRenameKeepsTheOldFile) {
  fs::path file = folder_ / "save.json";
  engine::ReplaceFileSafely(file, "old");
  // Something in the temporary file's way makes the write fail before anything is renamed.
  fs::create_directories(engine::TemporaryPathFor(file));
  // The target is replaced only by the rename, which is never reached here.
  EXPECT_THROW(engine::ReplaceFileSafely(file, "new"), std::system_error);
  EXPECT_EQ(Read(file), "old");

  // A temporary file left by a crash between writing and renaming is simply written again.
  fs::remove(engine::TemporaryPathFor(file));
  std::ofstream(engine::TemporaryPathFor(file)) << "half of a lost write";
  // Half-written content stays in the temporary file and does not show under the real name.
  EXPECT_EQ(Read(file), "old");
  engine::ReplaceFileSafely(file, "new");
  EXPECT_EQ(Read(file), "new");
  EXPECT_FALSE(fs::exists(engine::TemporaryPathFor(file)));
}

}  // namespace

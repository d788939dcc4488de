#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/safe_file.h"
#include "save_parts.h"

namespace save_test {
namespace {

using orvix::LocalData;

class SaveFaults : public SaveStoreTest {};

// A 16 KB nickname of one letter, whose choice the login day gives: a file with both halves of one write is whole.
std::string NickFor(int day) { return std::string(16 * 1024, static_cast<char>('a' + day % 26)); }

TEST_F(SaveFaults, AWriteKilledAtAnyMomentLeavesTheOldFileOrTheNewOne) {
  std::shared_ptr<Profile> profile = Profile::Ins();
  profile->nick = NickFor(0);
  profile->Save();
  for (int attempt = 0; attempt < 24; ++attempt) {
    SCOPED_TRACE(attempt);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int day = 1;; ++day) {
        profile->loginDay = day;
        profile->nick = NickFor(day);
        profile->Save();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(300 + attempt * 1700));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    engine::Value saved = Saved("Profile");
    EXPECT_EQ(saved["nick"], engine::Value(NickFor(static_cast<int>(saved["loginDay"].AsInt()))));
  }
  Restart();
  EXPECT_EQ(Profile::Ins()->nick, NickFor(Profile::Ins()->loginDay));
  EXPECT_EQ(WarningsWith("LocalData failed"), 0);
}

// Ways a disk refuses a write, each set up in the way of the next file.
struct Refusal {
  const char* what;
  void (*block)(const std::filesystem::path& file);
};

const Refusal kRefusals[] = {
    {"a full disk",
     [](const std::filesystem::path& file) {
       std::filesystem::create_symlink("/dev/full", engine::TemporaryPathFor(file));
     }},
    {"no room for a new file",
     [](const std::filesystem::path& file) { std::filesystem::create_directories(engine::TemporaryPathFor(file)); }},
};

TEST_F(SaveFaults, ARefusedWriteLosesNothingAndTheRestOfThePassIsWritten) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  for (const Refusal& refusal : kRefusals) {
    SCOPED_TRACE(refusal.what);
    std::filesystem::remove_all(DataFolder());
    Restart();
    std::shared_ptr<Counter> counter = Counter::Ins();
    std::shared_ptr<Profile> profile = Profile::Ins();
    counter->count = 1;
    counter->Save();
    refusal.block(FileOf("Counter"));

    counter->count = 2;
    counter->DirtyAndNotify();
    profile->loginDay = 2;
    profile->DirtyAndNotify();
    testing_support::ExpectLoggedError("LocalData failed to save Counter data");
    LocalData::Ins()->SaveAll(false);
    EXPECT_TRUE(counter->dirty);
    EXPECT_EQ(Saved("Counter")["count"], engine::Value(1));
    EXPECT_FALSE(profile->dirty);
    EXPECT_EQ(Saved("Profile")["loginDay"], engine::Value(2));

    testing_support::ExpectLoggedError("LocalData failed to save Counter data");
    counter->Save();
    EXPECT_TRUE(counter->dirty);
    EXPECT_EQ(Saved("Counter")["count"], engine::Value(1));

    // Once the disk takes writes again, the next pass writes what was kept.
    std::filesystem::remove(engine::TemporaryPathFor(FileOf("Counter")));
    LocalData::Ins()->SaveAll(false);
    EXPECT_FALSE(counter->dirty);
    EXPECT_EQ(Saved("Counter")["count"], engine::Value(2));
  }
}

TEST_F(SaveFaults, AnUnreadableFileThatCannotBeMovedAsideIsNotWrittenOver) {
  WriteBytes(FileOf("Counter"), "damaged");
  // A folder of the backup's name that cannot be taken stands in for a disk that refuses the move.
  for (int attempt = 1; attempt < 1000; ++attempt) {
    std::filesystem::create_directories(
        DataFolder() / LocalData::BackupNameFor(LocalData::EncodeString("Counter"), attempt) / "taken");
  }
  // Once when the file is found unreadable, once more when the new part would be written.
  testing_support::ExpectLoggedError("cannot move the unreadable save file");
  testing_support::ExpectLoggedError("cannot move the unreadable save file");
  testing_support::ExpectLoggedError("LocalData failed to save Counter data: its unreadable file is still in the way");
  std::shared_ptr<Counter> counter = Counter::Ins();
  EXPECT_EQ(counter->count, 5);
  EXPECT_TRUE(counter->dirty);
  EXPECT_EQ(Bytes(FileOf("Counter")), "damaged");
}

}  // namespace
}  // namespace save_test

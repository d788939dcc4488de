/*
 * Checks the life of locally saved parts: creation on first use, the content of their files, when
 * they are written, deletion, and recovery from files that cannot be read. Tests change a part in
 * memory, trigger a save by hand, by frames or by a pause or quit signal, and then read the file
 * back through Saved or load it again after Restart. Counter records its hooks in order, so the
 * tests can tell a part made new from one that was loaded.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "save_parts.h"

namespace save_test {
namespace {

using orvix::LocalData;
using Hooks = std::vector<std::string>;

class LocalStore : public SaveStoreTest {};

TEST_F(LocalStore, FirstUseMakesWritesAndKeepsOnePartThatLaterRunsRead) {
  std::shared_ptr<Counter> counter = Counter::Ins();
  ASSERT_NE(counter, nullptr);
  // A new part runs both hooks, OnInit first. The part read back after the restart below runs
  // OnLoad alone, so values set in OnInit do not overwrite loaded ones.
  EXPECT_EQ(counter->hooks, (Hooks{"OnInit", "OnLoad"}));
  EXPECT_FALSE(counter->dirty);
  EXPECT_EQ(LocalData::EncodeString("UserData"), "VXNlckRhdGE=");
  EXPECT_EQ(Saved("Counter")["count"], engine::Value(5));
  EXPECT_EQ(Counter::Ins(), counter);

  counter->count = 8;
  counter->Save();
  Restart();
  std::shared_ptr<Counter> again = Counter::Ins();
  EXPECT_EQ(again->count, 8);
  EXPECT_EQ(again->hooks, Hooks{"OnLoad"});
  EXPECT_FALSE(again->dirty);
}

TEST_F(LocalStore, TheFileHoldsTheClassAndTheSavedMembersOnly) {
  std::shared_ptr<Profile> profile = Profile::Ins();
  profile->loginDay = 3;
  profile->nick = "Zoë";
  // The sum is 0.30000000000000004 as a double, so it comes back equal only if the file keeps
  // every significant digit; a shorter form such as 0.3 would fail the exact comparison below.
  profile->ratio = 0.1 + 0.2;
  profile->days = {1, 5};
  profile->stats[4] = orvix::StatData(orvix::StatValue(2.5f));
  profile->stats[4].name = "not saved";
  profile->safeStats[7] = orvix::SafeStatData(orvix::StatValue(40));
  profile->notSaved = "changed";
  profile->Save();

  engine::Value saved = Saved("Profile");
  ASSERT_TRUE(saved.IsObject());
  EXPECT_EQ(saved.AsObject().front().first, "$type");
  EXPECT_EQ(saved["$type"], engine::Value("save_test.Profile"));
  std::vector<std::string> members;
  for (const auto& [name, value] : saved.AsObject()) members.push_back(name);
  EXPECT_EQ(members, (std::vector<std::string>{"$type", "loginDay", "nick", "ratio", "days", "stats", "safeStats"}));
  // The one member is the value. The name set above is left out, and so is empty after loading.
  EXPECT_EQ(saved["stats"]["4"].AsObject().size(), 1u);

  Restart();
  std::shared_ptr<Profile> loaded = Profile::Ins();
  EXPECT_EQ(loaded->loginDay, 3);
  EXPECT_EQ(loaded->nick, "Zoë");
  EXPECT_EQ(loaded->ratio, 0.1 + 0.2);
  EXPECT_EQ(loaded->days, (std::vector<int>{1, 5}));
  EXPECT_EQ(loaded->stats[4].value, orvix::StatValue(2.5f));
  EXPECT_EQ(loaded->stats[4].name, "");
  EXPECT_EQ(loaded->safeStats[7].value.Value(), 40);
  EXPECT_EQ(loaded->notSaved, "default");
}

TEST_F(LocalStore, ChangedPartsAreWrittenEveryIntervalAtPauseAndAllAtQuit) {
  std::shared_ptr<Counter> counter = Counter::Ins();
  Frame();  // the first frame's save finds nothing dirty
  Frame(60);
  counter->count = 9;
  counter->DirtyAndNotify();
  // With the 60 frames before it this makes 1140 frames since the first frame's save, still short
  // of the interval. The next 120 bring it to 1260, past the moment of the write.
  Frame(60 * 18);
  EXPECT_EQ(Saved("Counter")["count"], engine::Value(5));
  Frame(60 * 2);
  EXPECT_EQ(Saved("Counter")["count"], engine::Value(9));
  EXPECT_FALSE(counter->dirty);

  counter->count = 10;
  counter->DirtyAndNotify();
  // False reports a resume, which neither writes nor runs OnPause; the hook list at the end holds
  // a single OnPause for the two signals.
  engine::World::Get().SendPause(false);
  EXPECT_EQ(Saved("Counter")["count"], engine::Value(9));
  engine::World::Get().SendPause(true);
  EXPECT_EQ(Saved("Counter")["count"], engine::Value(10));
  // The pause moved the next periodic save on by a whole interval.
  counter->count = 11;
  counter->DirtyAndNotify();
  Frame(60 * 19);
  EXPECT_EQ(Saved("Counter")["count"], engine::Value(10));

  std::filesystem::remove(FileOf("Counter"));
  // With the file gone and the flag cleared, only a save that ignores the flag can bring the file
  // back, which is what quitting has to do.
  counter->dirty = false;
  engine::World::Get().SendQuit();
  EXPECT_EQ(Saved("Counter")["count"], engine::Value(11));
  EXPECT_EQ(counter->hooks, (Hooks{"OnInit", "OnLoad", "OnPause", "OnQuit"}));
}

TEST_F(LocalStore, AShutGateStopsEverySaveButASinglePartsOwn) {
  std::shared_ptr<Counter> counter = Counter::Ins();
  // The accessor returns a reference, so the gate is shut by assignment. It holds back the
  // periodic, pause and quit saves, and the part stays dirty so that its change is not forgotten.
  LocalData::s_allowSave() = false;
  counter->count = 6;
  counter->DirtyAndNotify();
  Frame(60 * 30);
  engine::World::Get().SendPause(true);
  engine::World::Get().SendQuit();
  EXPECT_EQ(Saved("Counter")["count"], engine::Value(5));
  EXPECT_TRUE(counter->dirty);

  counter->Save();
  EXPECT_EQ(Saved("Counter")["count"], engine::Value(6));
  EXPECT_FALSE(counter->dirty);
}

TEST_F(LocalStore, APartNotSavedLocallyIsNeverWritten) {
  std::shared_ptr<Counter> counter = Counter::Ins();
  std::filesystem::remove(FileOf("Counter"));
  counter->saveLocally = false;
  counter->DirtyAndNotify();
  // Save still clears the flag although nothing reaches the disk, so such a part does not stay
  // dirty for ever.
  counter->Save();
  EXPECT_FALSE(counter->dirty);
  LocalData::Ins()->SaveAll(true);
  EXPECT_FALSE(std::filesystem::exists(FileOf("Counter")));
}

TEST_F(LocalStore, DeleteAllKeepsProtectedPartsAndForgetsTheOthers) {
  std::shared_ptr<Counter> counter = Counter::Ins();
  std::shared_ptr<Profile> profile = Profile::Ins();
  profile->preventDelete = true;
  int deletions = 0;
  counter->OnDelete += [&deletions] { ++deletions; };
  counter->count = 30;
  counter->Save();

  LocalData::DeleteAll();
  EXPECT_EQ(deletions, 1);
  EXPECT_FALSE(std::filesystem::exists(FileOf("Counter")));
  EXPECT_TRUE(std::filesystem::exists(FileOf("Profile")));
  EXPECT_EQ(Profile::Ins(), profile);
  std::shared_ptr<Counter> fresh = Counter::Ins();
  // The old part is still held by counter, so its address cannot be reused and the comparison
  // really shows a new object.
  EXPECT_NE(fresh, counter);
  EXPECT_EQ(fresh->count, 5);
  EXPECT_EQ(fresh->hooks, (Hooks{"OnInit", "OnLoad"}));
}

TEST_F(LocalStore, AnExceptionInANewPartsHooksReachesTheCaller) {
  // Makes the next OnLoad throw. With no file on disk there is nothing to move aside, so the
  // exception reaches the caller; the same failure while reading an existing file is handled by
  // starting afresh, as the last case of the next test shows.
  Counter::failingLoads() = 1;
  EXPECT_THROW(Counter::Ins(), std::runtime_error);
}

// The player's data of an unreadable part is kept aside, and only that part starts afresh.
TEST_F(LocalStore, AnUnreadableFileIsMovedAsideAndThePartMadeNew) {
  // Builds a properly encrypted file around the given text, so that a case can be wrong in its
  // content or password alone.
  auto fileOf = [](const std::string& json, const std::string& password = orvix::Keys().savePassword) {
    return engine::SaveFileStore::Encrypt(json, password);
  };
  const std::string good = fileOf(R"({"$type": "save_test.Counter", "count": 77})");
  struct Case {
    const char* what;
    std::string bytes;
    // How many OnLoad calls are to throw once the file is in place; zero for the cases where the
    // bytes themselves are at fault.
    int failingLoads = 0;
  };
  std::string garbled = good;
  // Swaps one character for a different Base64 letter, so length and alphabet stay valid and the
  // damage shows only after decoding.
  garbled[garbled.size() / 2] = garbled[garbled.size() / 2] == 'A' ? 'B' : 'A';
  const Case cases[] = {
      {"empty", ""},
      {"truncated", good.substr(0, good.size() / 2)},
      {"garbled", garbled},
      {"not Base64", "this is no save file\n"},
      {"another password", fileOf(R"({"count": 77})", "0123456789")},
      {"another class", fileOf(R"({"$type": "save_test.Profile", "count": 77})")},
      {"a member of another kind", fileOf(R"({"$type": "save_test.Counter", "count": "many"})")},
      {"not an object", fileOf("[77]")},
      {"no JSON", fileOf("{\"count\": 7")},
      {"a failing OnLoad", good, 1},
  };
  for (const Case& bad : cases) {
    SCOPED_TRACE(bad.what);
    // Also removes the backup of the case before, so each case finds the plain .bak name free.
    std::filesystem::remove_all(DataFolder());
    Restart();
    // Profile is the bystander: its value and its exact bytes are compared after Counter has been
    // recovered.
    Profile::Ins()->loginDay = 12;
    Profile::Ins()->Save();
    const std::string profileBytes = Bytes(FileOf("Profile"));
    WriteBytes(FileOf("Counter"), bad.bytes);

    Restart();
    // With 1, the OnLoad of the part read from the file throws and that of its replacement
    // succeeds, so the caller gets a usable part.
    Counter::failingLoads() = bad.failingLoads;
    // Warnings add up over the cases, so only the difference counts.
    int warningsBefore = WarningsWith("LocalData failed to Counter data with Exeception: ");
    std::shared_ptr<Counter> counter = Counter::Ins();
    EXPECT_EQ(WarningsWith("LocalData failed to Counter data with Exeception: "), warningsBefore + 1);
    EXPECT_EQ(counter->count, 5);
    EXPECT_EQ(counter->hooks.back(), "OnLoad");
    EXPECT_EQ(Saved("Counter")["count"], engine::Value(5));
    EXPECT_EQ(Bytes(DataFolder() / (LocalData::EncodeString("Counter") + ".bak")), bad.bytes);
    EXPECT_EQ(Profile::Ins()->loginDay, 12);
    EXPECT_EQ(Bytes(FileOf("Profile")), profileBytes);
  }

  // A second unreadable file does not take the place of the first one's backup.
  WriteBytes(FileOf("Counter"), "damaged again");
  Restart();
  Counter::Ins();
  // The folder was not emptied after the loop, so the last case's .bak is still there and the new
  // backup takes the next name.
  EXPECT_EQ(Bytes(DataFolder() / (LocalData::EncodeString("Counter") + ".bak2")), "damaged again");
}

}  // namespace
}  // namespace save_test

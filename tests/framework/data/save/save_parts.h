/*
 * Gives the save store tests two small parts and a fixture that can restart the process over the
 * same files. Counter logs the hooks called on it and can be told to throw while loading, and
 * Profile holds one member of each kind a save must carry. SaveStoreTest registers both types
 * before a test and again in Restart, since that wipes what is in memory. Its helpers then look
 * past the parts at the files themselves, by encoded class name.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/device/save_file_store.h"
#include "framework/data/save/local_data.h"
#include "framework/data/save/stat_data.h"
#include "framework/foundation/build_keys.h"
#include "framework/framework_test.h"
#include "logged_errors.h"

namespace save_test {

// A small part that records the store's calls into it.
class Counter : public orvix::BaseUserData {
 public:
  static void Reflect(engine::TypeInfo<Counter>& type) {
    type.Base<orvix::BaseUserData>().Field("count", &Counter::count);
  }
  static std::shared_ptr<Counter> Ins() { return orvix::LocalData::Get<Counter>(); }

  // The hook is logged after the base has run, so an exception from the base would leave no entry.
  void OnInit() override {
    BaseUserData::OnInit();
    hooks.push_back("OnInit");
    // Differs from the member's initial 0, so a test can tell a part that went through OnInit from
    // one that was only constructed.
    count = 5;
  }
  void OnLoad() override {
    // Logged before the throw, so a failed load still shows in hooks.
    hooks.push_back("OnLoad");
    if (failingLoads() > 0) {
      // Counts down before throwing. With failingLoads() at 2, two calls throw and the third
      // returns normally.
      --failingLoads();
      throw std::runtime_error("broken on load");
    }
  }
  void OnPause() override { hooks.push_back("OnPause"); }
  void OnQuit() override { hooks.push_back("OnQuit"); }

  // How many OnLoad calls to come throw.
  static int& failingLoads() {
    // Belongs to the function and not to a part, so the countdown carries on when a new Counter
    // replaces one that failed. It is separate from the saved member of the same name.
    static int count = 0;
    return count;
  }

  int count = 0;
  // Left out of Reflect, so the log is no part of the saved fields.
  std::vector<std::string> hooks;
};

// A part with the kinds of members the real parts keep.
class Profile : public orvix::BaseUserData {
 public:
  static void Reflect(engine::TypeInfo<Profile>& type) {
    type.Base<orvix::BaseUserData>()
        .Field("loginDay", &Profile::loginDay)
        .Field("nick", &Profile::nick)
        .Field("ratio", &Profile::ratio)
        .Field("days", &Profile::days)
        .Field("stats", &Profile::stats)
        .Field("safeStats", &Profile::safeStats);
  }
  static std::shared_ptr<Profile> Ins() { return orvix::LocalData::Get<Profile>(); }

  int loginDay = 0;
  std::string nick;
  double ratio = 0;
  std::vector<int> days;
  engine::OrderedMap<int, orvix::StatData> stats;
  engine::OrderedMap<int, orvix::SafeStatData> safeStats;
  // Absent from Reflect on purpose of the test data: a part built afresh holds "default" whatever
  // was set before the save.
  std::string notSaved = "default";
};

// A clean data folder, and a way to start the process again over the same files.
class SaveStoreTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Prepare();
  }
  // Everything in memory is forgotten; the files stay.
  void Restart() {
    // The reset comes first, so the registrations and content roots set after it stay in place.
    engine::frame::ResetProcessState();
    engine::RegisterEngineTypes();
    orvix::RegisterFrameworkTypes();
    engine::content::SetRoots({contentDir_, std::filesystem::current_path() / "content"});
    Prepare();
  }

  std::filesystem::path DataFolder() const { return contentDir_ / "data"; }
  std::filesystem::path FileOf(const std::string& className) const {
    return DataFolder() / orvix::LocalData::EncodeString(className);
  }
  // Opens a new store on each call, with the framework's own password, so the value comes from the
  // file and not from a part in memory.
  engine::Value Saved(const std::string& className) const {
    return engine::SaveFileStore(DataFolder(), orvix::Keys().savePassword)
        .Read(orvix::LocalData::EncodeString(className));
  }
  // Binary mode keeps the bytes as they are on each platform. A file that cannot be opened gives
  // an empty string.
  static std::string Bytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  static void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    // An ofstream does not create folders, so they must exist before it opens. The temporary
    // stream closes at the end of its statement, so the bytes are written out on return.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static int WarningsWith(const std::string& text) {
    int count = 0;
    // Adds 1 for each line that contains the text, however often it occurs within that line.
    for (const std::string& line : testing_support::LoggedWarnings()) count += line.find(text) != line.npos;
    return count;
  }

 private:
  void Prepare() {
    engine::types::Register<Counter>("Counter");
    engine::types::Register<Profile>("Profile");
    Counter::failingLoads() = 0;
  }
};

}  // namespace save_test

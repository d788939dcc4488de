#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/time.h"
#include "engine/core/value.h"
#include "framework/data/save/save_parts.h"
#include "framework/online/cloud/firestore.h"
#include "framework/online/cloud/remote_data_manager.h"
#include "framework/online/cloud/user/firestore_user_data.h"
#include "framework/startup/global_config.h"
#include "framework/startup/profile_config.h"
#include "services/backend/backend.h"
#include "services/backend/in_memory_document_store.h"
#include "services/backend/in_memory_functions.h"

namespace player_test {

// Notes each time a part tells the one scope it is bound to.
struct ScopeLog {
  void Heard(orvix::BaseUserData&) { heard->push_back(scope); }
  orvix::BaseUserData::Handler Handler() { return orvix::BaseUserData::Handler::Bind(*this, &ScopeLog::Heard); }

  std::string scope;
  std::vector<std::string>* heard;
};

// A player's saved parts over a data folder that outlives restarts, on a clock the test sets, with the backend in
// memory. The build profile decides whether the player's document and the server timers are used.
class PlayerTest : public save_test::SaveStoreTest {
 protected:
  void SetUp() override {
    SaveStoreTest::SetUp();
    SetClock(engine::DateTime::FromCivil(2026, 3, 2, 10, 0));
    Prepare();
  }

  // Everything in memory is forgotten; the files stay, and so do the clock and the build switches.
  void RestartPlayer() {
    engine::DateTime now = engine::time::Now();
    Restart();
    engine::time::SetNow(now, 0);
    Prepare();
  }

  static void SetClock(engine::DateTime now) { engine::time::SetNow(now, 0); }
  static engine::DateTime Now() { return engine::time::Now(); }

  void UseCloud(bool on) {
    cloud_ = on;
    SelectProfile();
  }
  void UseServerTimers(bool on) {
    serverTimers_ = on;
    SelectProfile();
  }
  // A server-timer function that answers this JSON text.
  void Answer(const std::string& function, std::string json) {
    backend_.functions->Register(function, [json](const engine::Value&) { return engine::Value(json); });
  }

  // Loads the player's document (or makes it) as the boot does once the parts are bound.
  std::shared_ptr<orvix::remotedata::FirestoreUserData> LoadDocument() {
    auto load = orvix::remotedata::RemoteDataManager::GetOrCreate<orvix::remotedata::FirestoreUserData>("Users", "u1");
    Frame(10);
    EXPECT_TRUE(load.IsDone() && !load.Failed());
    return load.IsDone() && !load.Failed() ? load.GetResult() : nullptr;
  }
  // The queued writes go out, as on the hub's tick.
  void Flush() {
    orvix::remotedata::RemoteDataManager::Update();
    Frame(5);
  }
  engine::Value Stored() const { return backend_.documents->Peek(kDocument).value_or(engine::Value()); }

  // A handler that notes the scope into `heard`; it lives as long as the test.
  orvix::BaseUserData::Handler LogTo(const std::string& scope, std::vector<std::string>& heard) {
    return logs_.emplace_back(ScopeLog{scope, &heard}).Handler();
  }

  static inline const services::DocumentReference kDocument{"Users", "u1"};
  services::InMemoryBackend backend_;

 private:
  void Prepare() {
    backend_ = services::InstallInMemoryBackend();
    orvix::remotedata::RemoteDataManager::SetFactory<orvix::remotedata::FirestoreUserData>(
        std::make_shared<orvix::remotedata::Firestore>());
    SelectProfile();
  }
  void SelectProfile() {
    auto profile = std::make_shared<orvix::ProfileConfig>("Test");
    profile->authenticateUser = cloud_;
    profile->storeRemoteData = cloud_;
    profile->syncDate = serverTimers_;
    orvix::GlobalConfig::Ins()->SetSelectedProfile(profile);
  }

  std::deque<ScopeLog> logs_;
  bool cloud_ = false;
  bool serverTimers_ = false;
};

}  // namespace player_test

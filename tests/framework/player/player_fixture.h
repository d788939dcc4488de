#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/data/save/save_parts.h"
#include "framework/online/cloud/firestore.h"
#include "framework/online/cloud/remote_data_manager.h"
#include "framework/online/cloud/user/firestore_user_data.h"
#include "framework/startup/global_config.h"
#include "framework/startup/profile_config.h"
#include "services/backend/backend.h"
#include "services/backend/in_memory_document_store.h"

namespace player_test {

// A clean data folder over the test's own assets, with the player's document kept by the in-memory backend.
class PlayerTest : public save_test::SaveStoreTest {
 protected:
  void SetUp() override {
    SaveStoreTest::SetUp();
    store_ = services::InstallInMemoryBackend().documents;
    orvix::remotedata::RemoteDataManager::SetFactory<orvix::remotedata::FirestoreUserData>(
        std::make_shared<orvix::remotedata::Firestore>());
  }

  // Cloud storage on, as a build profile with cloud storage and sign-in sets it; before any part loads.
  static void StoreRemoteData() {
    auto profile = std::make_shared<orvix::ProfileConfig>("Cloud");
    profile->storeRemoteData = true;
    profile->authenticateUser = true;
    orvix::GlobalConfig::Ins()->SetSelectedProfile(profile);
  }

  // Reads the player's document, or creates it when the store has none; the bound parts hear which.
  std::shared_ptr<orvix::remotedata::FirestoreUserData> LoadDocument() {
    auto load = orvix::remotedata::RemoteDataManager::GetOrCreate<orvix::remotedata::FirestoreUserData>("Users", "u1");
    Frame(10);
    EXPECT_TRUE(load.IsDone() && !load.Failed());
    return load.IsDone() && !load.Failed() ? load.GetResult() : nullptr;
  }

  // The queued value of one path, or null when the path is not queued.
  static const engine::Value* Queued(const orvix::remotedata::FirestoreUserData& document, const std::string& path) {
    return document.requests.Find(path);
  }

  const services::DocumentReference user_{"Users", "u1"};
  std::shared_ptr<services::InMemoryDocumentStore> store_;
};

}  // namespace player_test

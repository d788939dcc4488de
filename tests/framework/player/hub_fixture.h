#pragma once

#include <string>

#include "engine/core/task.h"
#include "framework/player/player_content.h"
#include "framework/player/player_fixture.h"
#include "framework/startup/login/player_login.h"

namespace player_test {

// A player over the small game of player_content.h.
class HubTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    WritePlayerContent();
  }

  void WritePlayerContent() {
    WriteContent("GameAssets/UserPropertyAsset.json", kUserPropertyAsset);
    WriteContent("GameAssets/GameDefinitionAsset.json", kGameDefinitionAsset);
    WriteContent("GameAssets/ItemAsset.json", ItemAssetJson());
    WriteContent("GameAssets/UnlockContentAsset.json", kUnlockContents);
    WriteContent("GameAssets/LayerAsset.json", kLayerAsset);
    WriteContent("GameAssets/StatProgressAsset.json", StatProgressAssetJson());
    WriteContent("GameAssets/ChestAsset.json", kChestAsset);
  }

  // The boot from the cloud sync to the end of the daily login.
  void BootPlayer() {
    engine::Task<void> sync = orvix::login::SyncRemoteData();
    Frame(30);
    ASSERT_TRUE(sync.IsDone() && !sync.Failed());
    engine::Task<void> login = orvix::login::UpdateUserLogin();
    Frame(2);
    ASSERT_TRUE(login.IsDone() && !login.Failed());
  }
  // The queued value of one path, or null when the path is not queued.
  static const engine::Value* Queued(const orvix::remotedata::FirestoreUserData& document, const std::string& path) {
    return document.requests.Find(path);
  }
  static std::string Text(const engine::Value* value) { return value ? engine::ToJson(*value) : "not queued"; }
};

}  // namespace player_test

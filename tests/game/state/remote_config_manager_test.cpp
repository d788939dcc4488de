/*
 * Checks when the introduction counts as complete and where the shop switch comes from.
 */
#include "game/state/remote_config_manager.h"

#include <gtest/gtest.h>

#include "game/state/state_fixture.h"
#include "game/state/user_property.h"

namespace game {
namespace {

using RemoteConfigManagerTest = state_test::StateTest;

TEST_F(RemoteConfigManagerTest, TheIntroductionEndsAtTheRemoteLevelCountReadOnceAtStart) {
  struct Case {
    int remote, progress;
    bool complete;
  };
  // A remote of -1 means no value is set, and the limit is then 5: progress 4 is not complete, 5
  // is. With a remote 8, progress 7 is not complete and 9 is.
  for (Case c : {Case{-1, 4, false}, Case{-1, 5, true}, Case{8, 7, false}, Case{8, 9, true}}) {
    remoteInts_.clear();
    if (c.remote >= 0) remoteInts_["level_complete_tutorial"] = c.remote;
    UserProperty::SetProgressLevel(c.progress);
    // Before its start the manager reads the remote value each time.
    EXPECT_EQ(RemoteConfigManager::Ins()->IsCompleteNewUserTutorial(), c.complete) << c.remote << " " << c.progress;
  }

  remoteInts_ = {{"level_complete_tutorial", 8}};
  Frame();
  EXPECT_EQ(RemoteConfigManager::Ins()->levelCompleteTutorial, 8);
  remoteInts_ = {{"level_complete_tutorial", 3}};
  // Progress 5 would pass the new limit of 3, so the false answer shows that the 8 stored at start
  // still rules.
  UserProperty::SetProgressLevel(5);
  EXPECT_FALSE(RemoteConfigManager::Ins()->IsCompleteNewUserTutorial());
}

TEST_F(RemoteConfigManagerTest, TheShopSwitchIsTheTuningValue) {
  EXPECT_FALSE(RemoteConfigManager::Ins()->IsShopActive());
  WriteContent("GameAssets/GameConfig.json", R"({"isShopActive": true})");
  // The restart makes the game read the rewritten tuning file.
  RestartGame();
  EXPECT_TRUE(RemoteConfigManager::Ins()->IsShopActive());
}

}  // namespace
}  // namespace game

/*
 * Drives a reward node through its three setters, its claim button and its reward list. Most
 * checks use a node built from a template, while the subclass test assembles one by hand from
 * components. A tap on the button reaches OnClaimClicked, which raises onClaimClicked unless a
 * subclass takes it over.
 */
#include "framework/ui/rewards/ui_base_reward_node.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "framework/framework_test.h"
#include "framework/panels/rewards/reward_cells.h"
#include "logged_errors.h"

namespace orvix {
namespace {

class UIBaseRewardNodeTest : public testing_support::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    WriteContent("templates/test/reward_cell.json", rewards_test::kRewardCell);
    WriteContent("templates/test/node.json", rewards_test::RewardNode("Node", "UIBaseRewardNode"));
  }
  UIBaseRewardNode& Node() {
    auto& node = *engine::scene::Instantiate("test/node").GetComponent<UIBaseRewardNode>();
    Frame();
    return node;
  }
};

TEST_F(UIBaseRewardNodeTest, EachStateShowsItsPictureAndOnlyAClaimableNodeTakesTheClaim) {
  struct Case {
    bool unlocked, canClaim, claimed;
    bool locked, claim, claimedShown, button;
  };
  UIBaseRewardNode& node = Node();
  // The rows run on one node, so each row also shows that the picture of the row before is put
  // away again.
  for (const Case& test : std::vector<Case>{{false, false, false, true, false, false, false},
                                            {true, true, false, false, true, false, true},
                                            {true, false, true, false, false, true, false}}) {
    node.SetUnlocked(test.unlocked);
    node.SetCanClaim(test.canClaim);
    node.SetClaimed(test.claimed);
    EXPECT_EQ(node.lockedNode->ActiveSelf(), test.locked);
    EXPECT_EQ(node.claimNode->ActiveSelf(), test.claim);
    EXPECT_EQ(node.claimedNode->ActiveSelf(), test.claimedShown);
    EXPECT_EQ(node.claimButton->interactable, test.button);
  }

  int claims = 0;
  node.onClaimClicked.Add([&claims] { ++claims; });
  // The last row left the node claimed and its button off, so it is made claimable before the
  // clicks. The node doesn't close itself after a tap, hence two claims from two clicks.
  node.SetCanClaim(true);
  node.claimButton->Click();
  node.claimButton->Click();
  EXPECT_EQ(claims, 2) << "once per tap";
}

TEST_F(UIBaseRewardNodeTest, ASubclassMayTakeTheClaimTapItself) {
  struct ClaimingNode : UIBaseRewardNode {
    // The base version is not called from here, which is why the event's counter stays at 0 below.
    void OnClaimClicked() override { ++taken; }
    int taken = 0;
  };
  engine::SceneObject& object = engine::World::Get().CreateObject("Own");
  auto& node = object.AddComponent<ClaimingNode>();
  // A node made without a template has no button until one is assigned, and that happens before
  // the frame runs.
  node.claimButton = &object.AddComponent<engine::Button>();
  int raised = 0;
  node.onClaimClicked.Add([&raised] { ++raised; });
  Frame();
  node.claimButton->Click();
  EXPECT_EQ(node.taken, 1);
  EXPECT_EQ(raised, 0);
}

TEST_F(UIBaseRewardNodeTest, TheBundleGoesToTheRewardListAndANodeWithoutOneSaysSo) {
  UIBaseRewardNode& node = Node();
  auto bundle = std::make_shared<RewardDetail>(std::vector<std::shared_ptr<BaseReward>>{rewards_test::CoinReward(70)});
  node.SetReward(bundle);
  // Comparing shared pointers checks that the list holds this very bundle and not an equal copy.
  EXPECT_EQ(node.reward->GetRewardDetail(), bundle);
  EXPECT_EQ(rewards_test::TextOf(node.reward->UIRewards()[0]->Owner(), "Amount"), "70");

  node.reward = engine::Handle<UIRewardDetail>();
  // The expectation has to stand before SetReward, the call that logs the error.
  testing_support::ExpectLoggedError("has no reward list");
  node.SetReward(bundle);
}

}  // namespace
}  // namespace orvix

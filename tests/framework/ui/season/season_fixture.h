#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "framework/data/features/arena_asset.h"
#include "framework/panels/rewards/reward_cells.h"
#include "framework/player/arena/user_arena.h"
#include "framework/player/currency/user_currency.h"
#include "framework/player/hub_fixture.h"
#include "framework/player/profile/user_data.h"
#include "framework/ui/rewards/ui_base_reward_node.h"

namespace season_test {

constexpr int kPoints = 8;   // the pass's points
constexpr int kPremium = 9;  // 1 = the premium pass is paid

// A pass of `levels` levels of 100 points each, level n paying n coins free and 10 n premium; the final level
// (levels + 1) needs 500 and pays 50.
inline std::string ArenaJson(int levels) {
  std::string list;
  for (int level = 1; level <= levels; ++level) {
    const std::string n = std::to_string(level);
    const std::string premium = std::to_string(10 * level);
    list += (level > 1 ? "," : "") + std::string(R"({"level": )") + n + R"(, "requireValue": 100,
      "reward": {"id": )" +
            std::to_string(1000 + level) + R"(, "currencies": [{"contentId": 1001, "amount": {"min": )" + n +
            ", \"max\": " + n + R"(}}]},
      "premiumReward": {"id": )" +
            std::to_string(2000 + level) + R"(, "currencies": [{"contentId": 1001, "amount": {"min": )" + premium +
            ", \"max\": " + premium + "}}]}}";
  }
  return R"({"seasonDuration": 30, "requireStatId": 8, "premiumStatId": 9, "requireDescription": "{0} to go",
    "levels": [)" +
         list + R"(], "finalLevel": {"level": )" + std::to_string(levels + 1) + R"(, "requireValue": 500,
    "reward": {"id": 3000, "currencies": [{"contentId": 1001, "amount": {"min": 50, "max": 50}}]}}})";
}

// A level cell 100 high (component `cellType`) and a final cell 150 high, as a list's templates take them.
inline std::string LevelCell(const std::string& name, const std::string& cellType) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "sizeDelta": [500, 100]},
    {"type": ")" +
         cellType +
         R"(", "levelText": "Level", "reward": "Free", "premiumReward": "Premium", "unlockNode": "Unlock",
     "lastestUnlockNode": "Latest", "showAnimations": ["."]},
    {"type": "TweenAnimation", "playOnEnable": false, "steps": [{"kind": "Scale", "to": [1, 1, 1], "duration": 0.5}]}],
   "children": [{"name": "Level", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                {"name": "Unlock", "components": [{"type": "RectTransform"}]},
                {"name": "Latest", "components": [{"type": "RectTransform"}]},
                )" +
         rewards_test::RewardNode("Free", "UIBattlePassReward") + "," +
         rewards_test::RewardNode("Premium", "UIBattlePassReward") + "]}";
}

// The final reward as a node that claims it, with its highlight inside.
inline std::string FinalRewardNode(const std::string& name) {
  std::string node = rewards_test::RewardNode(name, "UIBattlePassFinalReward");
  node.insert(node.find("\"claimButton\""), R"("highlightNode": "Glow", )");
  node.insert(node.rfind("]}"), R"(, {"name": "Glow", "components": [{"type": "RectTransform"}]})");
  return node;
}

// The gallery's player in small: a season running, a canvas to lay lists out on.
class SeasonTest : public player_test::HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    WriteContent("templates/test/reward_cell.json", rewards_test::kRewardCell);
  }

  // Starts the first season of a pass of that many levels; once a test, before the pass is read.
  void UsePass(int levels) {
    WriteContent("GameAssets/ArenaAsset.json", ArenaJson(levels));
    engine::Task<> check = orvix::UserArena::Ins()->UpdateSeason();
    Frame(5);
    ASSERT_TRUE(check.IsDone() && !check.Failed());
  }
  // Points that take a fresh pass from level 1 to `level`.
  static void ReachLevel(int level) { Gain(100 * (level - 1)); }
  static void Gain(int points) { orvix::UserData::AddStat(kPoints, orvix::StatValue(points)); }
  static std::shared_ptr<orvix::UserArena> Arena() { return orvix::UserArena::Ins(); }
  static double Coins() { return orvix::UserCurrency::Get(1001)->Value(); }

  // A canvas scene whose "List" holds `list` (the list's object, with its Content) and the given templates.
  void LoadList(const std::string& listComponent, const std::string& templates) {
    WriteContent("scenes/pass.json", R"({"objects": [{"name": "Canvas",
      "components": [{"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [750, 1334]}],
      "children": [{"name": "List", "components": [{"type": "RectTransform", "sizeDelta": [500, 300]},
                     {"type": "RectMask"}, )" +
                                         listComponent +
                                         R"(],
        "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 1],
                        "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]}]},
                     {"name": "Templates", "active": false, "components": [{"type": "RectTransform"}],
                      "children": [)" + templates +
                                         "]}]}]}]}");
    ASSERT_TRUE(engine::scene::LoadScene("pass"));
    Frame(2);
  }
  template <typename T>
  static T& Find(const std::string& path) {
    engine::SceneObject* object = engine::World::Get().FindObject(path);
    if (!object) throw std::runtime_error("no object " + path);
    return *object->GetComponent<T>();
  }
  // Which of the node's pictures show, as "locked", "claim" and "claimed".
  static std::string States(const orvix::UIBaseRewardNode& node) {
    std::string shown;
    if (node.lockedNode->ActiveSelf()) shown += "locked ";
    if (node.claimNode->ActiveSelf()) shown += "claim ";
    if (node.claimedNode->ActiveSelf()) shown += "claimed ";
    return shown;
  }
};

}  // namespace season_test

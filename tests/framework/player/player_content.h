/*
 * Holds the content of a small test game as JSON text, in constants and in functions that build
 * it. The pieces refer to one another by id: features name unlock conditions, conditions and
 * layers name stats, and rewards name the coin currency. An id changed in one piece therefore has
 * to change in the others, and in the tests that expect it.
 */
#pragma once

#include <string>

#include "framework/player/inventory/inventory_content.h"

namespace player_test {

// The stats of a small game: a plain Level (7) and Points (8), a protected Premium switch (9), the level and
// points of a passive track (10, 11), of an accumulating one (12, 14), and a float Ratio (13).
inline constexpr const char* kUserPropertyAsset = R"({"properties": {"id": 1, "name": "User", "stats": [
  {"id": 7, "name": "Level", "type": "Int", "initValue": 1, "sync": true},
  {"id": 8, "name": "Points", "type": "Int", "initValue": 0, "sync": true},
  {"id": 9, "name": "Premium", "type": "Int", "initValue": 0, "safe": true, "sync": true},
  {"id": 10, "name": "Rank", "type": "Int", "initValue": 0},
  {"id": 11, "name": "RankPoints", "type": "Int", "initValue": 0},
  {"id": 12, "name": "Tier", "type": "Int", "initValue": 1},
  {"id": 14, "name": "Fame", "type": "Int", "initValue": 0},
  {"id": 13, "name": "Ratio", "type": "Float", "initValue": 0.5}
], "attributes": [{"id": 20, "name": "UserId", "type": "String", "initValue": "u1"}]}})";

// One coin currency, and four locked features: two open with Level (conditions 601, 602), one with Points
// (condition 701) and one with no condition.
inline constexpr const char* kGameDefinitionAsset = R"({
  "currencies": [{"id": 1001, "name": "Coin", "initialValue": 100, "maxValue": 1000, "sync": true}],
  "features": [
    {"id": 3001, "name": "Spin", "locked": true, "unlockConditionId": 601},
    {"id": 3002, "name": "Pass", "locked": true, "unlockConditionId": 602},
    {"id": 3003, "name": "Shop", "locked": true, "unlockConditionId": 701},
    {"id": 3004, "name": "Free", "locked": true, "unlockConditionId": -1}
  ]
})";

// Conditions 601, 602 and 701 are the ones the features above wait for. Level starts at 1 and
// Points at 0, so the required 10, 20 and 5 are unmet in a new game. The two unlock contents share
// 601 and 602 with features, so one rise in Level can open a feature and an item together.
inline constexpr const char* kUnlockContents = R"({
  "groups": [{"id": 7, "name": "Level", "statId": 7}, {"id": 8, "name": "Points", "statId": 8}],
  "datas": [
    {"id": 601, "name": "Level 10", "groupId": 7, "statId": 7, "requireValue": 10},
    {"id": 602, "name": "Level 20", "groupId": 7, "statId": 7, "requireValue": 20},
    {"id": 701, "name": "Points 5", "groupId": 8, "statId": 8, "requireValue": 5}
  ],
  "unlockContents": [
    {"id": 501, "name": "Strawberry", "type": "Item", "conditionId": 601, "contentId": 201},
    {"id": 502, "name": "Lemon", "type": "Item", "conditionId": 602, "contentId": 202}
  ]
})";

// Both layers follow Level, which starts at 1: the first, requiring 0, is met from the start, the
// second only from 20.
inline constexpr const char* kLayerAsset = R"({
  "groups": [{"id": 7, "name": "Level", "statId": 7}],
  "datas": [{"id": 6501, "name": "Beginner", "groupId": 7, "requireValue": 0},
            {"id": 6502, "name": "Seasoned", "groupId": 7, "requireValue": 20}]
})";

// Builds a whole reward object, to be inserted as a JSON value without quotes. Equal min and max
// make the amount fixed: Coins(10) gives one entry for currency 1001 with min 10 and max 10, so
// tests can expect exact sums.
inline std::string Coins(int amount) {
  return R"({"currencies": [{"contentId": 1001, "amount": {"min": )" + std::to_string(amount) + R"(, "max": )" +
         std::to_string(amount) + "}}]}";
}

// Track 801 follows Level with a premium side on Premium; 802 is a passive ladder of Rank over RankPoints; 803
// accumulates Fame into Tier, whose second level may not be left downwards.
inline std::string StatProgressAssetJson() {
  // The text is cut wherever a Coins object goes in, so the comma or brace after a reward opens
  // the next piece and must stay there. Steps 8101 to 8103 cover a reward on both sides, on the
  // free side only and on the premium side only. In the passive groups `statId` names the stat
  // holding the level and `progressId` the points: 10 and 11 for 802, 12 and 14 for 803. Their
  // first steps carry the stats' initial values, 0 for Rank and 1 for Tier, and have requireValue
  // 0.
  return R"({"groups": [
  {"id": 801, "name": "Level", "type": "Active", "statId": 7, "premiumStatId": 9, "progresses": [
    {"id": 8101, "groupId": 801, "statValue": 1, "requireValue": 1, "reward": )" +
         Coins(10) + R"(, "premiumReward": )" + Coins(5) + R"(},
    {"id": 8102, "groupId": 801, "statValue": 2, "requireValue": 10, "reward": )" +
         Coins(20) + R"(},
    {"id": 8103, "groupId": 801, "statValue": 3, "requireValue": 20,
     "premiumReward": {"items": [{"contentId": 101, "amount": {"min": 1, "max": 1}}]}}
  ]},
  {"id": 802, "name": "Rank", "type": "Passive", "statId": 10, "progressId": 11, "progresses": [
    {"id": 8201, "groupId": 802, "statValue": 0, "requireValue": 0},
    {"id": 8202, "groupId": 802, "statValue": 1, "requireValue": 5, "reward": )" +
         Coins(1) + R"(},
    {"id": 8203, "groupId": 802, "statValue": 2, "requireValue": 5, "reward": )" +
         Coins(1) + R"(},
    {"id": 8204, "groupId": 802, "statValue": 3, "requireValue": 10, "reward": )" +
         Coins(1) + R"(}
  ]},
  {"id": 803, "name": "Tier", "type": "Passive", "statId": 12, "progressId": 14, "accumulatable": true,
   "progresses": [
    {"id": 8301, "groupId": 803, "statValue": 1, "requireValue": 0, "reward": )" +
         Coins(1) + R"(},
    {"id": 8302, "groupId": 803, "statValue": 2, "requireValue": 10, "downgradable": false, "reward": )" +
         Coins(1) + R"(},
    {"id": 8303, "groupId": 803, "statValue": 3, "requireValue": 20, "reward": )" +
         Coins(1) + R"(}
  ]}
]})";
}

// Equal min and max again fix the content: opening chest 6401 is worth 50 coins and two of item
// 102, with no chance involved.
inline constexpr const char* kChestAsset = R"({"chests": [
  {"id": 6401, "name": "Wooden", "content": {
    "currencies": [{"contentId": 1001, "amount": {"min": 50, "max": 50}}],
    "items": [{"contentId": 102, "amount": {"min": 2, "max": 2}}]}}
]})";

}  // namespace player_test

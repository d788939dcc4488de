#pragma once

#include <string>

namespace player_test {

// Avatars (kind 1) have no stats: Panda holds up to 5 and starts at 4, Fox has no limit, Owl is inactive.
// Stickers (kind 2) open with progress and tell variants apart by their Rarity (stat 11): Strawberry opens at
// stat 7 = 10 (condition 601), Lemon at 20 (condition 602).
inline std::string ItemAssetJson(bool withLemon = true) {
  std::string lemon = R"(,
    {"id": 202, "name": "Lemon", "definitionId": 2, "unlockContentId": 502, "capacity": 99,
     "stats": [{"id": 11, "name": "Rarity", "value": 2}]})";
  return R"({
  "definitions": [
    {"id": 1, "name": "Avatar"},
    {"id": 2, "name": "Sticker", "unlockedByProgress": true,
     "stats": [{"id": 11, "name": "Rarity", "initValue": 1, "distinct": true, "savable": true}]}
  ],
  "items": [
    {"id": 101, "name": "Panda", "definitionId": 1, "initAmount": 4, "capacity": 5},
    {"id": 102, "name": "Fox", "definitionId": 1, "initAmount": 3, "capacity": 0},
    {"id": 103, "name": "Owl", "definitionId": 1, "active": false},
    {"id": 201, "name": "Strawberry", "definitionId": 2, "unlockContentId": 501, "capacity": 99,
     "stats": [{"id": 11, "name": "Rarity", "value": 1}]})" +
         (withLemon ? lemon : std::string()) + R"(
  ],
  "itemRandoms": [{"id": 901, "name": "Sticker pack", "randoms": [{"contentId": 201}, {"contentId": 202}]}]
})";
}

inline constexpr const char* kUnlockContentAsset = R"({
  "groups": [{"id": 7, "name": "Level", "statId": 7}],
  "datas": [
    {"id": 601, "name": "Level 10", "groupId": 7, "statId": 7, "requireValue": 10},
    {"id": 602, "name": "Level 20", "groupId": 7, "statId": 7, "requireValue": 20}
  ],
  "unlockContents": [
    {"id": 501, "name": "Strawberry", "type": "Item", "conditionId": 601, "contentId": 201},
    {"id": 502, "name": "Lemon", "type": "Item", "conditionId": 602, "contentId": 202}
  ]
})";

}  // namespace player_test

#pragma once

#include <string>

namespace player_test {

// Avatars (kind 1) have no stats: Panda holds up to 5 and starts at 4, Fox has no limit, Owl is inactive.
// Stickers (kind 2) open with progress and tell variants apart by their Rarity (stat 11): Strawberry opens at
// stat 7 = 10 (condition 601), Lemon at 20 (condition 602) (see player_content.h).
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

}  // namespace player_test

#pragma once

namespace game {

// The names of the home view's pages: each is the name of its tab content's object.
struct PageDefine {
  static constexpr const char* kShop = "SHOP";
  static constexpr const char* kCollection = "COLLECTION";
  static constexpr const char* kRoom = "ROOM";
  static constexpr const char* kHome = "HOME";
  static constexpr const char* kDailyPuzzle = "DAILY PUZZLE";
  static constexpr const char* kLeaderboard = "LEADERBOARD";
};

}  // namespace game

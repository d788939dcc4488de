#pragma once

#include <memory>
#include <vector>

#include "engine/core/reflection.h"
#include "framework/data/base_data.h"

namespace game {

// One entry of a level: some copies of one tile kind dropped into the basket.
class LevelDetail : public orvix::BaseData {
 public:
  static void Reflect(engine::TypeInfo<LevelDetail>& type);

  // -1: a kind drawn from the player's saved tile pool.
  int tileID = -1;
  int amount = 0;
  // Hidden copies mostly go to the front of the drop order, so they end up at the bottom of the pile.
  bool isHide = false;
};

// What both level kinds share: the time limit, the break ads and the entries in drop-building order.
class BaseLevelConfig : public orvix::BaseData {
 public:
  static void Reflect(engine::TypeInfo<BaseLevelConfig>& type);

  float levelTime = 300;
  int breakAdsShowCount = 0;
  // The size unit of the drop area's margins and pile heights; the items keep their own size.
  float objectScale = 0.8f;
  std::vector<std::shared_ptr<LevelDetail>> levelDetails;
};

// A normal level, chosen by the player's Level stat.
class LevelConfig : public BaseLevelConfig {
 public:
  static void Reflect(engine::TypeInfo<LevelConfig>& type);

  int level = 0;
};

// A daily puzzle, chosen by the day of the month; a random one plays a normal level picked by the calendar.
class DailyPuzzleConfig : public BaseLevelConfig {
 public:
  static void Reflect(engine::TypeInfo<DailyPuzzleConfig>& type);

  int day = 0;
  bool isRandom = true;
};

}  // namespace game

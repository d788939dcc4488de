#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace authoring {

// The level lists of the game's tuning (GameAssets/GameConfig.json): the levels by their number, or the daily
// puzzles by their day.
class LevelTable {
 public:
  static LevelTable Load(const std::filesystem::path& content, bool daily);
  // One record a line, as the file keeps them.
  void Save() const;

  // Times in seconds for the records from `first` on, one each; throws for a record the list lacks.
  void SetTimes(int first, const std::vector<int>& seconds);
  // Lines "KEY: SECONDS | TILE*AMOUNT TILE*AMOUNT ...": each replaces the tiles and time of its record, or adds one.
  // Throws naming the line for a malformed one or an amount that is no multiple of three.
  void Import(std::string_view text);

  engine::Value json;

 private:
  engine::Value& Records();
  engine::Value* Find(int key);
  engine::Value& Add(int key);

  std::filesystem::path path_;
  bool daily_ = false;
};

// Whole numbers separated by commas or blanks; throws at anything else.
std::vector<int> ParseNumbers(std::string_view text);

}  // namespace authoring

/*
 * Edits the level or daily puzzle list inside the parsed GameConfig.json and writes the document
 * back. Load parses the file and checks that the chosen list is an array; SetTimes and Import then
 * find records by number, and Import adds those that are missing. Changes stay in memory until
 * Save, so an edit that throws partway leaves the file as it was if the caller does not save. The
 * daily flag picks both the list and the name of the key field.
 */
#include "authoring/level_tables.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

#include "authoring/template_files.h"
#include "engine/core/safe_file.h"

namespace authoring {
namespace {

// Amounts must be multiples of this: 6 passes and 7 is refused.
constexpr int kMatchSize = 3;

// Takes the text if the whole of it is one number that fits an int: "12" passes, while "12s" stops
// short of the end and 3000000000 overflows. A leading blank fails too, so callers strip blanks
// first.
int ParseInt(std::string_view text, const std::string& where) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end) {
    throw std::runtime_error(where + ": \"" + std::string(text) + "\" is no whole number");
  }
  return value;
}

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

engine::Value ParseTiles(std::string_view text, const std::string& where) {
  engine::Value tiles = engine::Value::MakeArray();
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    const auto star = word.find('*');
    if (star == std::string::npos) throw std::runtime_error(where + ": \"" + word + "\" is no TILE*AMOUNT");
    // For "12*6" star is 2: the part after it gives the amount 6, the part before it the tile 12.
    const int amount = ParseInt(std::string_view(word).substr(star + 1), where);
    if (amount <= 0 || amount % kMatchSize != 0) {
      throw std::runtime_error(where + ": " + std::to_string(amount) + " tiles make no whole matches");
    }
    engine::Value tile = engine::Value::MakeObject();
    tile["tileID"] = ParseInt(std::string_view(word).substr(0, star), where);
    tile["amount"] = amount;
    tiles.AsArray().push_back(std::move(tile));
  }
  // Without this, a line with nothing after its bar would empty the record's tiles.
  if (tiles.AsArray().empty()) throw std::runtime_error(where + ": no tiles");
  return tiles;
}

}  // namespace

std::vector<int> ParseNumbers(std::string_view text) {
  std::string spaced(text);
  // Runs of blanks count as one separator, so "60,,90 120" gives 60, 90 and 120, and an empty text
  // gives an empty list.
  for (char& c : spaced) {
    if (c == ',') c = ' ';
  }
  std::vector<int> numbers;
  std::istringstream words(spaced);
  for (std::string word; words >> word;) numbers.push_back(ParseInt(word, "times"));
  return numbers;
}

LevelTable LevelTable::Load(const std::filesystem::path& content, bool daily) {
  LevelTable table;
  table.path_ = content / "GameAssets" / "GameConfig.json";
  table.daily_ = daily;
  // The whole document is kept, so that Save writes the other settings back along with the list.
  table.json = ReadJsonFile(table.path_);
  if (!table.json.IsObject() || !table.Records().IsArray()) {
    throw std::runtime_error(table.path_.string() + ": no level list");
  }
  return table;
}

void LevelTable::Save() const { engine::ReplaceFileSafely(path_, CompactJson(json, 120, 2)); }

engine::Value& LevelTable::Records() { return json[daily_ ? "dailyPuzzleConfigs" : "levelConfigs"]; }

// The first record with the key wins; records whose key is missing or no integer are passed over.
// The pointer goes into the array, so do not use it after Add.
engine::Value* LevelTable::Find(int key) {
  for (engine::Value& record : Records().AsArray()) {
    const engine::Value* number = record.Find(daily_ ? "day" : "level");
    if (number && number->IsInt() && number->AsInt() == key) return &record;
  }
  return nullptr;
}

engine::Value& LevelTable::Add(int key) {
  engine::Value record = engine::Value::MakeObject();
  // Key 7 gives id 10007 and "Level 7", or 20007 and "Daily 7". The two id ranges stay apart for
  // keys from 1 to 9999.
  record["id"] = (daily_ ? 20000 : 10000) + key;
  record["name"] = (daily_ ? "Daily " : "Level ") + std::to_string(key);
  record[daily_ ? "day" : "level"] = key;
  Records().AsArray().push_back(std::move(record));
  return Records().AsArray().back();
}

void LevelTable::SetTimes(int first, const std::vector<int>& seconds) {
  for (std::size_t i = 0; i < seconds.size(); ++i) {
    const int key = first + static_cast<int>(i);
    engine::Value* record = Find(key);
    if (!record)
      throw std::runtime_error(std::string(daily_ ? "no daily puzzle of day " : "no level ") + std::to_string(key));
    (*record)["levelTime"] = seconds[i];
  }
}

void LevelTable::Import(std::string_view text) {
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Blank lines are counted before they are skipped, so the number matches the text.
    const std::string where = "line " + std::to_string(++number);
    if (Trim(line).empty()) continue;
    const auto colon = line.find(':');
    const auto bar = line.find('|');
    // A bar after the colon also keeps the length bar - colon - 1 below from going negative.
    if (colon == std::string::npos || bar == std::string::npos || bar < colon) {
      throw std::runtime_error(where + ": expected KEY: SECONDS | TILE*AMOUNT ...");
    }
    const int key = ParseInt(Trim(std::string_view(line).substr(0, colon)), where);
    const int seconds = ParseInt(Trim(std::string_view(line).substr(colon + 1, bar - colon - 1)), where);
    // Parsed before the record is looked up, so a bad tile list adds no half-filled record.
    engine::Value tiles = ParseTiles(std::string_view(line).substr(bar + 1), where);
    engine::Value* record = Find(key);
    engine::Value& target = record ? *record : Add(key);
    // Other fields of a record that was found stay as they are.
    target["levelTime"] = seconds;
    target["levelDetails"] = std::move(tiles);
  }
}

}  // namespace authoring

/*
 * Turns the player's progress into a built level. EnterLevel() cancels what the last level left
 * running, resets the flags, has InitGameLevel() choose a record and a time, fills the item list
 * through LoadAndInstOj() and schedules the drop. The order matters: choosing also clears the play
 * space, so items must be built afterwards. A null levelConfig is the sign that no record was
 * found, and it ends the entry before anything is built. Remote lists, read once at Start(), can
 * override the time and ad count per record.
 */
#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "framework/startup/remote_config/remote_config.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_item_click.h"
#include "game/level/play/game_manager.h"
#include "game/level/play/item_controller.h"
#include "game/level/play/item_pool.h"
#include "game/level/tutorial/tutorial_controller.h"
#include "game/state/currency_facade.h"
#include "game/state/remote_config_manager.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game {

namespace {

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12a", an empty text, a leading plus or space and a value too
  // large for int all give none. A leading minus is accepted.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Pieces between single spaces; two spaces in a row give an empty piece, and an empty text gives none.
std::vector<std::string> SplitAtSpaces(const std::string& text) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t space = text.find(' ', start);
    pieces.push_back(text.substr(start, space == std::string::npos ? std::string::npos : space - start));
    if (space == std::string::npos) break;
    start = space + 1;
  }
  return pieces;
}

// A bad piece stands for its position with -1, so that the record's own value applies there.
std::vector<int> ReadPerLevelList(const std::string& key) {
  std::vector<int> list;
  // A text of "5 x 7" gives 5, -1, 7, so the third value still belongs to the third record.
  // Dropping the bad piece would shift all later values by one record.
  for (const std::string& piece : SplitAtSpaces(orvix::RemoteConfig::GetString(key, ""))) {
    list.push_back(ParseInt(piece).value_or(-1));
  }
  return list;
}

int DayOfPuzzle() { return DailyPuzzleDefine::Day().Day(); }

int PlayerLevel() { return UserProperty::Level().AsInt(); }

// The first level lays its items out for its lesson until the player has played it.
bool IsPlayTutorial1() { return TutorialController::IsTutorialDue(Tutorial::level1); }

}  // namespace

// The two per-level lists tolerate bad pieces, but the segment list is all or nothing: one bad
// piece empties it, and ChooseNormalLevel() then counts the config's records instead.
void GameManager::ReadRemoteLists() {
  breakAdsCountSeqment = ReadPerLevelList(RemoteDefine::kBreakAdsTime);
  timeSeqment = ReadPerLevelList(RemoteDefine::kLevelTime);
  levelSeqment.clear();
  const GameConfig* config = GameConfig::Ins();
  // Without a config the count is 0, so any positive level in the list is refused as out of range.
  const int records = config ? static_cast<int>(config->levelConfigs.size()) : 0;
  for (const std::string& piece : SplitAtSpaces(orvix::RemoteConfig::GetString(RemoteDefine::kLevelSegment, ""))) {
    std::optional<int> level = ParseInt(piece);
    if (!level) {
      engine::LogError("LEVEL SEQMENT: Not int found: {}", piece);
      levelSeqment.clear();
      return;
    }
    if (*level > records) {
      engine::LogError("LEVEL SEQMENT: Level out of Maps: {}", *level);
      levelSeqment.clear();
      return;
    }
    levelSeqment.push_back(*level);
  }
}

void GameManager::EnterLevel(bool isRestart) {
  UserSaveData* save = UserSaveData::Ins();
  const bool daily = DailyPuzzleDefine::DPMode();
  const PlayMode mode = daily ? PlayMode::DailyPuzzle : PlayMode::Normal;
  const int trackedLevel = daily ? DayOfPuzzle() : PlayerLevel();
  if (save) {
    // A restart is tracked twice, as a play and as a restart.
    save->UserTrackingPlay(mode, trackedLevel);
    if (isRestart) save->UserTrackingRestart(mode, trackedLevel);
  }
  // Whatever the previous level still had running would act on items this level reuses.
  KillLevelSteps();
  ++levelRun_;
  ready_ = false;
  started_ = false;
  won_ = false;
  inGame = false;
  inHint = false;
  continueFromLose = false;
  waitForAnim = 0;
  // This is the same depth and width the pipe returns to at the end of PipeSpawnTile(). A drop
  // that was cut short leaves it elsewhere, so the parked pose is set again on entry.
  if (pipe) {
    const glm::vec3 at = pipe->LocalPosition();
    pipe->SetLocalPosition({at.x, at.y, 16});
    pipe->SetLocalScale({7, pipe->LocalScale().y, 5});
    pipe->SetLocalEulerAngles({35, 0, 0});
  }
  endGame = false;
  CheckLife();
  InitGameLevel(bonusTime);
  // Listeners hear this after the record and time are chosen but before the items are built and
  // dropped.
  GameBroker::Notify({"EnterLevel"});
  // Without a record there is nothing to drop, and an empty pile must not count as a win.
  if (!levelConfig) return;
  const bool tutorial1 = PlayerLevel() == 1 && IsPlayTutorial1();
  LoadAndInstOj(levelConfig, tutorial1);
  ScheduleDrop(tutorial1);
}

void GameManager::ScheduleDrop(bool isPlayTutorial1) {
  RemoteConfigManager* remote = RemoteConfigManager::Ins();
  const float loading =
      remote && remote->IsCompleteNewUserTutorial() ? UserProperty::LoadingDuration().AsFloat() : 0.2f;
  const GameConfig* config = GameConfig::Ins();
  const float delay = loading + (config ? config->waitPlayDuration : 0.f);
  LevelDelay(delay, false, [this, isPlayTutorial1] {
    // Lesson items already lie at their places, so they are released together and Play() is called
    // here. Otherwise Play() comes from the drop sequence once the items are out.
    if (!isPlayTutorial1) {
      PipeSpawnTile();
      return;
    }
    for (const engine::Handle<ItemController>& item : items) {
      if (item) item->Play();
    }
    GameBroker::Notify({"CameraAnimation"});
    Play();
  });
}

void GameManager::CheckLife() {
  UserSaveData* save = UserSaveData::Ins();
  // A missing save or an absent protection time counts as no protection, and the entry then costs
  // one life.
  const bool unlimited = save && save->healthProtectTime && save->healthProtectTime->DiffSeconds() > 0;
  if (!unlimited) Life::AddValue(-1, true);
}

namespace {

// The record of that level number and its place in the list, or none (logged).
std::optional<std::size_t> FindLevelRecord(const GameConfig& config, int level) {
  // The level number is matched against the record's own field, while the result is its place in
  // the list. Empty entries are skipped but still take up a place, and that place is what the
  // remote lists are indexed by.
  for (std::size_t i = 0; i < config.levelConfigs.size(); ++i) {
    if (config.levelConfigs[i] && config.levelConfigs[i]->level == level) return i;
  }
  engine::LogError("GameManager: no level record for level {}", level);
  return std::nullopt;
}

// Past the last of n records the levels repeat a tail of the list.
int RepeatedLevel(int level, int n, int startLevelRepeat) {
  if (n <= 0 || level <= n) return level;
  // With n = 10 and a repeat start of 4, c is 3 and the cycle has 7 levels: level 11 gives r = 1
  // and plays 4, level 17 gives r = 0 and plays 10, level 18 plays 4 again. A start beyond n
  // repeats the second half instead, so level 11 would play 6.
  const int c = startLevelRepeat > n ? n / 2 : std::max(0, startLevelRepeat - 1);
  const int r = (level - n) % std::max(1, n - c);
  return r == 0 ? n : c + r;
}

// Kinds the player's sets have unlocked at that level.
std::vector<int> UnlockedTiles(const GameConfig& config, int level) {
  std::vector<int> unlocked;
  for (const auto& set : config.unlockTileConfigs) {
    // A set counts from its own level on, so one set for level 5 is already open at level 5.
    if (!set || set->level > level) continue;
    for (const auto& tile : set->tiles) {
      if (tile) unlocked.push_back(tile->tileID);
    }
  }
  return unlocked;
}

// The random-tile search over the saved pool from the 1-based cursor k, which it leaves on the tile taken. The cursor
// wraps within the pool, and a kind already in the level is passed over while another qualifies; when none does the
// search ends where it began.
int DrawPoolTile(const std::vector<int>& pool, int& k, const std::vector<int>& taken,
                 const std::vector<int>* unlocked) {
  const int size = static_cast<int>(pool.size());
  // The caller's cursor can have run past the pool: with 5 tiles, 7 becomes 2. The pool must not
  // be empty, or this divides by zero; LoadAndInstOj() checks that first.
  k = (k - 1) % size + 1;
  const int begin = k;
  for (int tries = 0; tries < size; ++tries) {
    const int tile = pool[static_cast<std::size_t>(k - 1)];
    const bool fresh = std::ranges::find(taken, tile) == taken.end();
    // A null unlocked list means no restriction, which is how daily puzzles draw.
    if (fresh && (!unlocked || std::ranges::find(*unlocked, tile) != unlocked->end())) return tile;
    k = k % size + 1;
  }
  // After a full circle without a match the tile at the starting cursor is taken anyway, so it can
  // repeat a kind or be one not yet unlocked.
  k = begin;
  return pool[static_cast<std::size_t>(k - 1)];
}

}  // namespace

std::optional<std::size_t> GameManager::ChooseDailyPuzzle() {
  // InitGameLevel() has already checked that the config exists, so it is dereferenced directly
  // here and in ChooseNormalLevel().
  const GameConfig& config = *GameConfig::Ins();
  const int day = DayOfPuzzle();
  std::shared_ptr<DailyPuzzleConfig> puzzle;
  for (const auto& candidate : config.dailyPuzzleConfigs) {
    if (candidate && candidate->day == day) {
      puzzle = candidate;
      break;
    }
  }
  const int count = static_cast<int>(config.dailyPuzzleConfigs.size());
  if (!puzzle && count > 0) {
    // A day without its own puzzle wraps around the list: with 10 puzzles, day 31 takes index 0.
    // Adding count before the second remainder keeps the index from going negative, so day 0 takes
    // index 9.
    puzzle = config.dailyPuzzleConfigs[static_cast<std::size_t>(((day - 1) % count + count) % count)];
  }
  breakAdsShowCount = 1;
  // A fixed puzzle returns no place, which keeps the remote level times from being applied to it.
  // A random one borrows a normal level record and returns that record's place, so they do apply.
  if (!puzzle || !puzzle->isRandom) {
    levelConfig = puzzle;
    return std::nullopt;
  }
  std::optional<std::size_t> index = FindLevelRecord(config, DailyPuzzleDefine::Level());
  if (index) levelConfig = config.levelConfigs[*index];
  return index;
}

std::optional<std::size_t> GameManager::ChooseNormalLevel() {
  const GameConfig& config = *GameConfig::Ins();
  const int n =
      levelSeqment.empty() ? static_cast<int>(config.levelConfigs.size()) : static_cast<int>(levelSeqment.size());
  std::optional<std::size_t> index = FindLevelRecord(config, RepeatedLevel(PlayerLevel(), n, config.startLevelRepeat));
  // levelConfig was set to null by InitGameLevel() and stays so on this path, which stops the
  // entry.
  if (!index) return index;
  const std::shared_ptr<LevelConfig>& record = config.levelConfigs[*index];
  levelConfig = record;
  const std::size_t i = *index;
  // The remote list is looked up by the record's place, not by the player's level. A list that is
  // too short or holds -1 there leaves the record's own count in force.
  breakAdsShowCount = i < breakAdsCountSeqment.size() && breakAdsCountSeqment[i] != -1 ? breakAdsCountSeqment[i]
                                                                                       : record->breakAdsShowCount;
  return index;
}

void GameManager::InitGameLevel(bool withBonusTime) {
  // Clearing the old record first means that a failed choice cannot leave the previous level's
  // record in use.
  levelConfig = nullptr;
  if (!GameConfig::Ins()) {
    engine::LogError("GameManager: no GameConfig to choose a level from");
    return;
  }
  const std::optional<std::size_t> record = DailyPuzzleDefine::DPMode() ? ChooseDailyPuzzle() : ChooseNormalLevel();
  ClearPlaySpace();
  if (levelConfig) {
    time = levelConfig->levelTime;
    if (record && *record < timeSeqment.size() && timeSeqment[*record] != -1) {
      time = static_cast<float>(timeSeqment[*record]);
    }
  }
  star = 0;
  bonusTime = withBonusTime;
}

void GameManager::LoadAndInstOj(std::shared_ptr<BaseLevelConfig> config, bool isPlayTutorial1) {
  const GameConfig* game = GameConfig::Ins();
  UserSaveData* save = UserSaveData::Ins();
  if (!config || !game || !itemPool) return;
  const bool daily = DailyPuzzleDefine::DPMode();
  const std::vector<int> unlocked = daily ? std::vector<int>() : UnlockedTiles(*game, PlayerLevel());
  // This asks for the record's type, not the play mode: a random daily puzzle uses a normal
  // record, so it draws from the normal pool although daily is true.
  const bool normal = dynamic_cast<LevelConfig*>(config.get()) != nullptr;
  std::vector<int> pool;
  if (save) pool = (normal ? save->poolObjectReferenceInDex : save->poolObjectReferenceDPInDex).value_or(pool);
  // The fixed kinds of the level, then each kind drawn, so that no two entries share a kind while the pool allows.
  std::vector<int> taken;
  for (const auto& detail : config->levelDetails) {
    if (detail && detail->tileID != -1) taken.push_back(detail->tileID);
  }
  std::map<int, int> copiesOfKind;
  BuildState build;
  int k = 0;
  for (const auto& detail : config->levelDetails) {
    if (!detail) continue;
    // The cursor moves on for fixed entries too. With a pool of 4, 7, 9 and a fixed 7 before a
    // random entry, the random one starts at place 2, finds 7 taken and gets 9.
    ++k;
    int tileId = detail->tileID;
    if (tileId == -1) {
      if (pool.empty()) {
        engine::LogError("GameManager: no tile pool for a random entry");
        continue;
      }
      tileId = DrawPoolTile(pool, k, taken, daily ? nullptr : &unlocked);
      taken.push_back(tileId);
    }
    auto tile = std::ranges::find_if(game->tileConfigs, [tileId](const auto& t) { return t && t->tileID == tileId; });
    if (tile == game->tileConfigs.end()) {
      engine::LogError("GameManager: no tile of id {}", tileId);
      continue;
    }
    // Copies of a kind met again go on numbering, so that every item keeps its own id.
    int& copies = copiesOfKind[tileId];
    // Two entries of the same kind with 3 copies each number their items 0 to 5 instead of 0 to 2
    // twice.
    for (int j = 0; j < detail->amount; ++j) AddItem(**tile, copies++, detail->isHide, isPlayTutorial1, build);
  }
}

void GameManager::AddItem(const TileConfig& tile, int number, bool isHide, bool isPlayTutorial1, BuildState& build) {
  // The object comes from the pool and may have served before, so parent, name, place, scale,
  // sprite and box state are set again below.
  engine::SceneObject& object = itemPool->GetItemObject();
  if (itemContainer && object.Parent() != itemContainer.Get()) object.SetParent(itemContainer.Get());
  const std::string name = tile.sprite.name + "_" + std::to_string(number);
  object.SetName(name);
  if (isPlayTutorial1 && build.tutorialPoint < lsTutorial1Points.size() && lsTutorial1Points[build.tutorialPoint]) {
    object.SetPosition(lsTutorial1Points[build.tutorialPoint++]->Position());
  } else if (pipe) {
    // Until DropItem() brings it to the mouth, the item waits 10 units from the pipe along world
    // z.
    object.SetPosition(pipe->Position() + glm::vec3(0, 0, 10));
  }
  object.SetLocalScale({0.87f, 0.8f, 0.8f});
  ItemController* item = object.GetComponent<ItemController>();
  if (!item) {
    engine::LogError("GameManager: the item template has no ItemController");
    return;
  }
  item->gameManager = engine::Handle<GameManager>(*this);
  item->id = tile.tileID;
  // The number appears twice: sprite "leaf" with number 2 gives "leaf_2:2".
  item->inGameId = name + ":" + std::to_string(number);
  item->SetSprite(tile.sprite);
  item->ResetBox();
  if (gameItemClick) gameItemClick->lsItem.emplace_back(*item);
  const engine::Handle<ItemController> handle(*item);
  // Hidden items cluster at the front of the drop order, so they end at the bottom of the pile.
  if (isPlayTutorial1) {
    // Lesson items keep the order of the record, which is also the order in which the tutorial
    // points are handed out.
    items.push_back(handle);
  } else if (isHide && engine::random::Value() >= 0.2f) {
    // The upper bound is exclusive, so with 2 hidden items placed the new one goes to index 0, 1
    // or 2.
    items.insert(items.begin() + engine::random::Range(0, build.hidden + 1), handle);
    ++build.hidden;
  } else {
    const int n = static_cast<int>(items.size());
    // With 2 hidden items among 5, the index is 3, 4 or 5, behind the hidden cluster. The minimum
    // covers a short list: for the first item both bounds meet at index 0.
    items.insert(items.begin() + engine::random::Range(std::min(build.hidden + 1, n), n + 1), handle);
  }
}

void GameManager::ClearPlaySpace() {
  if (gameItemClick) gameItemClick->lsItem.clear();
  if (itemPool) {
    for (const engine::Handle<engine::SceneObject>& object : itemPool->lsItem) {
      // Tweens are killed before the objects go back to the pool; one left running would go on
      // moving an object that the next level reuses.
      if (object) engine::tween::Kill(*object);
    }
    itemPool->DeactiveAllItem();
  }
  itemBox.clear();
  items.clear();
}

}  // namespace game

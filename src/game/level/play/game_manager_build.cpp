#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "framework/player/tutorial/user_tutorial.h"
#include "framework/startup/remote_config/remote_config.h"
#include "game/level/config/daily_puzzle_define.h"
#include "game/level/config/game_config.h"
#include "game/level/config/game_defines.h"
#include "game/level/play/game_broker.h"
#include "game/level/play/game_item_click.h"
#include "game/level/play/game_manager.h"
#include "game/level/play/item_controller.h"
#include "game/level/play/item_pool.h"
#include "game/state/currency_facade.h"
#include "game/state/remote_config_manager.h"
#include "game/state/user_property.h"
#include "game/state/user_save_data.h"

namespace game {

namespace {

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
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
  for (const std::string& piece : SplitAtSpaces(orvix::RemoteConfig::GetString(key, ""))) {
    list.push_back(ParseInt(piece).value_or(-1));
  }
  return list;
}

int DayOfPuzzle() { return DailyPuzzleDefine::Day().Day(); }

int PlayerLevel() { return UserProperty::Level().AsInt(); }

// The level-1 tutorial's layout needs the in-level tutorial, which is not in the game yet.
bool IsPlayTutorial1() { return false; }

}  // namespace

void GameManager::ReadRemoteLists() {
  breakAdsCountSeqment = ReadPerLevelList(RemoteDefine::kBreakAdsTime);
  timeSeqment = ReadPerLevelList(RemoteDefine::kLevelTime);
  levelSeqment.clear();
  const GameConfig* config = GameConfig::Ins();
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
  if (pipe) {
    const glm::vec3 at = pipe->LocalPosition();
    pipe->SetLocalPosition({at.x, at.y, 16});
    pipe->SetLocalScale({7, pipe->LocalScale().y, 5});
    pipe->SetLocalEulerAngles({35, 0, 0});
  }
  endGame = false;
  CheckLife();
  InitGameLevel(bonusTime);
  GameBroker::Notify({"EnterLevel"});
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
  const bool unlimited = save && save->healthProtectTime && save->healthProtectTime->DiffSeconds() > 0;
  if (!unlimited) Life::AddValue(-1, true);
}

void GameManager::InitGameLevel(bool withBonusTime) {
  const GameConfig* config = GameConfig::Ins();
  levelConfig = nullptr;
  if (!config) {
    engine::LogError("GameManager: no GameConfig to choose a level from");
    return;
  }
  std::optional<std::size_t> recordIndex;
  auto findLevel = [&](int level) -> std::shared_ptr<LevelConfig> {
    for (std::size_t i = 0; i < config->levelConfigs.size(); ++i) {
      if (config->levelConfigs[i] && config->levelConfigs[i]->level == level) {
        recordIndex = i;
        return config->levelConfigs[i];
      }
    }
    engine::LogError("GameManager: no level record for level {}", level);
    return nullptr;
  };
  if (DailyPuzzleDefine::DPMode()) {
    const int day = DayOfPuzzle();
    std::shared_ptr<DailyPuzzleConfig> puzzle;
    for (const auto& candidate : config->dailyPuzzleConfigs) {
      if (candidate && candidate->day == day) {
        puzzle = candidate;
        break;
      }
    }
    const int count = static_cast<int>(config->dailyPuzzleConfigs.size());
    if (!puzzle && count > 0)
      puzzle = config->dailyPuzzleConfigs[static_cast<std::size_t>(((day - 1) % count + count) % count)];
    if (puzzle && puzzle->isRandom) {
      levelConfig = findLevel(DailyPuzzleDefine::Level());
    } else {
      levelConfig = puzzle;
    }
    breakAdsShowCount = 1;
  } else {
    int level = PlayerLevel();
    const int n =
        levelSeqment.empty() ? static_cast<int>(config->levelConfigs.size()) : static_cast<int>(levelSeqment.size());
    if (n > 0 && level > n) {
      const int c = config->startLevelRepeat > n ? n / 2 : std::max(0, config->startLevelRepeat - 1);
      const int cycle = std::max(1, n - c);
      const int r = (level - n) % cycle;
      level = r == 0 ? n : c + r;
    }
    std::shared_ptr<LevelConfig> record = findLevel(level);
    levelConfig = record;
    if (record) {
      const std::size_t i = *recordIndex;
      breakAdsShowCount = i < breakAdsCountSeqment.size() && breakAdsCountSeqment[i] != -1 ? breakAdsCountSeqment[i]
                                                                                           : record->breakAdsShowCount;
    }
  }
  ClearPlaySpace();
  if (levelConfig) {
    time = levelConfig->levelTime;
    if (dynamic_cast<LevelConfig*>(levelConfig.get()) && recordIndex && *recordIndex < timeSeqment.size() &&
        timeSeqment[*recordIndex] != -1) {
      time = static_cast<float>(timeSeqment[*recordIndex]);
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
  std::vector<int> unlocked;
  if (!daily) {
    const int level = PlayerLevel();
    for (const auto& set : game->unlockTileConfigs) {
      if (!set || set->level > level) continue;
      for (const auto& tile : set->tiles) {
        if (tile) unlocked.push_back(tile->tileID);
      }
    }
  }
  const bool normal = dynamic_cast<LevelConfig*>(config.get()) != nullptr;
  std::vector<int> pool;
  if (save) pool = (normal ? save->poolObjectReferenceInDex : save->poolObjectReferenceDPInDex).value_or(pool);
  const int poolSize = static_cast<int>(pool.size());
  auto fixedInLevel = [&](int tile) {
    return std::ranges::any_of(config->levelDetails,
                               [tile](const auto& detail) { return detail && detail->tileID == tile; });
  };
  std::vector<int> drawn;
  std::map<int, int> copiesOfKind;
  int k = 0;
  int hidden = 0;
  std::size_t tutorialPoint = 0;
  for (const auto& detail : config->levelDetails) {
    if (!detail) continue;
    ++k;
    int tileId = detail->tileID;
    if (tileId == -1) {
      if (poolSize == 0) {
        engine::LogError("GameManager: no tile pool for a random entry");
        continue;
      }
      // The cursor wraps within the pool, and a kind already in this level is passed over while another qualifies.
      k = (k - 1) % poolSize + 1;
      const int begin = k;
      bool found = false;
      for (int tries = 0; tries < poolSize; ++tries) {
        const int tile = pool[static_cast<std::size_t>(k - 1)];
        const bool fresh = !fixedInLevel(tile) && std::ranges::find(drawn, tile) == drawn.end();
        if (fresh && (daily || std::ranges::find(unlocked, tile) != unlocked.end())) {
          found = true;
          break;
        }
        k = k % poolSize + 1;
      }
      if (!found) k = begin;
      tileId = pool[static_cast<std::size_t>(k - 1)];
      drawn.push_back(tileId);
    }
    auto tile = std::ranges::find_if(game->tileConfigs, [tileId](const auto& t) { return t && t->tileID == tileId; });
    if (tile == game->tileConfigs.end()) {
      engine::LogError("GameManager: no tile of id {}", tileId);
      continue;
    }
    const engine::SpriteName sprite = (*tile)->sprite;
    // Copies of a kind met again go on numbering, so that every item keeps its own id.
    int& copies = copiesOfKind[tileId];
    for (int j = 0; j < detail->amount; ++j) {
      const int number = copies++;
      engine::SceneObject& object = itemPool->GetItemObject();
      if (itemContainer && object.Parent() != itemContainer.Get()) object.SetParent(itemContainer.Get());
      const std::string name = sprite.name + "_" + std::to_string(number);
      object.SetName(name);
      if (isPlayTutorial1 && tutorialPoint < lsTutorial1Points.size() && lsTutorial1Points[tutorialPoint]) {
        object.SetPosition(lsTutorial1Points[tutorialPoint++]->Position());
      } else if (pipe) {
        object.SetPosition(pipe->Position() + glm::vec3(0, 0, 10));
      }
      object.SetLocalScale({0.87f, 0.8f, 0.8f});
      ItemController* item = object.GetComponent<ItemController>();
      if (!item) {
        engine::LogError("GameManager: the item template has no ItemController");
        continue;
      }
      item->gameManager = engine::Handle<GameManager>(*this);
      item->id = tileId;
      item->inGameId = name + ":" + std::to_string(number);
      item->SetSprite(sprite);
      item->ResetBox();
      if (gameItemClick) gameItemClick->lsItem.emplace_back(*item);
      const engine::Handle<ItemController> handle(*item);
      if (isPlayTutorial1) {
        items.push_back(handle);
      } else if (detail->isHide && engine::random::Value() >= 0.2f) {
        items.insert(items.begin() + engine::random::Range(0, hidden + 1), handle);
        ++hidden;
      } else {
        const int n = static_cast<int>(items.size());
        items.insert(items.begin() + engine::random::Range(std::min(hidden + 1, n), n + 1), handle);
      }
    }
  }
}

void GameManager::ClearPlaySpace() {
  if (gameItemClick) gameItemClick->lsItem.clear();
  if (itemPool) {
    for (const engine::Handle<engine::SceneObject>& object : itemPool->lsItem) {
      if (object) engine::tween::Kill(*object);
    }
    itemPool->DeactiveAllItem();
  }
  itemBox.clear();
  items.clear();
}

}  // namespace game

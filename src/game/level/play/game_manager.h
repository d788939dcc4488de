#pragma once

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/surfaces/sound_controller.h"
#include "engine/tween/tween.h"
#include "framework/foundation/notify/observer.h"

namespace engine {
class ParticleSystem;
class SceneCamera;
class SceneObject;
}  // namespace engine

namespace game {

class BaseLevelConfig;
class GameItemClick;
class ItemController;
class ItemPool;
class MatchAnimation;
class TileConfig;

// Runs one level at a time: chooses and builds it, drops its items through the pipe, keeps the tray and its
// matches, the boosters' work and the flags of the level's flow, and tells the level's hub what happens.
class GameManager : public engine::Component, public orvix::IObservable {
 public:
  static void Reflect(engine::TypeInfo<GameManager>& type);

  void Start() override;
  void Update() override;
  void OnAppPause(bool paused) override;

  // Entry and build.
  void EnterLevel(bool isRestart);
  void CheckLife();
  void InitGameLevel(bool bonusTime);
  void LoadAndInstOj(std::shared_ptr<BaseLevelConfig> levelConfig, bool isPlayTutorial1);
  void ClearPlaySpace();

  // The pile.
  void PipeSpawnTile();
  // A local position of itemContainer inside the basket: a fresh one above the floor, or one just above the pile.
  glm::vec3 GetRandomItemPosition(bool returnToPool);

  // The tray.
  bool AddBox(ItemController& item);
  void MatchItem(std::vector<engine::Handle<ItemController>> itemList);
  void CleanBox();
  void AddItemForTutorial3();
  int SlotCount() const;
  // Where an item rests in that slot (clamped to the last one).
  glm::vec3 SlotPosition(int index) const;

  // Flow.
  void Play();
  void Pause();
  // Only a level that has started and is not won resumes.
  void Resume();
  void TimeUp();
  void AddBonusTime();
  void EndGame();
  // "PlayLevel" has been sent and the start tap has not come yet.
  bool ReadyToStart() const { return ready_ && !started_; }
  bool Started() const { return started_; }
  // Grows on every entry, so that late steps of an earlier level can tell they are stale.
  int LevelRun() const { return levelRun_; }
  // The pipe's sound while the drop runs.
  const engine::SoundController& SpawnSound() const { return spawnSound_; }

  // Boosters.
  std::array<int, 2> CheckHint();
  void AutoMatch(std::array<int, 2> itemMatch);
  void ShuffleAllItem();

  // A world position as screen pixels of the main camera (bottom left origin, depth in z).
  glm::vec3 ToScreenPoint(glm::vec3 world) const;

  engine::Handle<engine::ParticleSystem> matchPartical;
  engine::Handle<ItemPool> itemPool;
  engine::Handle<engine::SceneCamera> mainCamera;
  engine::Handle<engine::SceneObject> basketContainer;
  engine::Handle<engine::SceneObject> boxContainer;
  engine::Handle<engine::SceneObject> boxPoint;
  engine::Handle<engine::SceneObject> pipe;
  engine::Handle<engine::ParticleSystem> pipeEffect;
  std::vector<engine::Handle<engine::SceneObject>> lsTutorial1Points;
  engine::Handle<engine::SceneObject> itemContainer;
  engine::Handle<engine::SceneObject> box;
  std::vector<engine::Handle<ItemController>> itemBox;
  engine::Handle<MatchAnimation> matchAnimation;
  glm::vec3 boxOffset{0, 30, 0};
  std::vector<engine::Handle<ItemController>> items;
  bool notShowSettingPauseApp = false;
  std::shared_ptr<BaseLevelConfig> levelConfig;
  bool inGame = false;
  bool continueFromLose = false;
  bool endGame = false;
  bool inHint = false;
  float time = 10;
  int star = 0;
  int breakAdsShowCount = 0;
  bool bonusTime = false;
  glm::vec3 matchPosition{0};
  int waitForAnim = 0;
  bool isAboutToShowAds = false;
  engine::Handle<GameItemClick> gameItemClick;
  std::vector<int> timeSeqment;
  std::vector<int> levelSeqment;
  std::vector<int> breakAdsCountSeqment;
  std::string keyNotifi = "DoVibrate";

 private:
  void ReadRemoteLists();
  // Where a level is being built: the hidden items placed and the tutorial points used.
  struct BuildState {
    int hidden = 0;
    std::size_t tutorialPoint = 0;
  };
  // The level record's place among the normal levels, when a normal level was chosen.
  std::optional<std::size_t> ChooseDailyPuzzle();
  std::optional<std::size_t> ChooseNormalLevel();
  void AddItem(const TileConfig& tile, int number, bool isHide, bool isPlayTutorial1, BuildState& build);
  void ScheduleDrop(bool isPlayTutorial1);
  void DropItem(int index, engine::SceneObject& pipeObject);
  void StretchSpawnSound(float dropSeconds);
  void PlayMatchFeedback(const std::vector<engine::Handle<ItemController>>& itemList, glm::vec3 position);
  void RunEndSequence();
  // A running car race moves the player on and shows the standings before the rewards.
  void ShowCarRace();
  void ShowLevelReward();
  std::vector<engine::Handle<ItemController>> PileItems() const;
  // A delayed call that dies with this level: a new entry kills it.
  engine::Tween LevelDelay(float seconds, bool realTime, std::function<void()> call);
  void KillLevelSteps();

  std::vector<engine::Tween> levelSteps_;
  engine::SoundController spawnSound_;
  engine::Tween dropSequence_;
  int droppedCount_ = 0;
  int repeatLoops_ = 0;
  bool soundFaded_ = false;
  bool ready_ = false;
  bool started_ = false;
  bool won_ = false;
  int levelRun_ = 0;
  float pipeScaleY_ = 1;
};

}  // namespace game

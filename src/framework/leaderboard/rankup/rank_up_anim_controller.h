#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/core/task.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween_animation.h"
#include "framework/foundation/audio/sound_player.h"
#include "framework/leaderboard/leaderboard.h"
#include "framework/leaderboard/rankup/ui_leaderboard_rank_up_list.h"
#include "framework/leaderboard/widgets/ui_leaderboard_record.h"

namespace orvix {

// Shows the player's climb on a board since it was last seen: the own row starts at the old rank and moves up
// past the rows it overtook, or the list scrolls up under it while its rank counts down. It prepares a run each
// time the list is shown; a board that did not load, a missing own row or no climb hides it instead. Its timed
// steps run on real time.
class RankUpAnimController : public engine::Component {
 public:
  static constexpr int kMaxScores = 200;

  static void Reflect(engine::TypeInfo<RankUpAnimController>& type);

  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  // With manualPlay: starts the prepared animation, once.
  void PlayRankUpAnimation();
  // Called by the scene's animations.
  void NotifyOnEnded();
  void NotifyOnScaleIn();
  void NotifyOnScaleOut();

  const std::shared_ptr<LeaderboardScore>& MyScoreData() const { return myScoreData_; }
  bool HaveRankUp() const { return haveRankUp_; }

  std::string leaderboardId;
  LeaderboardTimespan timeSpan = LeaderboardTimespan::Weekly;
  engine::Handle<UILeaderboardRankUpList> rankUpList;
  engine::Handle<UILeaderboardRecord> myScore;
  engine::Handle<engine::TweenAnimation> myScoreAnimation;
  bool manualPlay = false;
  float startDelay = 1;
  float moveDuration = 1;
  float scrollDuration = 2;
  int maxVisibleRow = 4;
  std::string animationStartKey = "start";
  std::string animationEndKey = "end";
  engine::Handle<SoundPlayer> startSfx;
  engine::Handle<SoundPlayer> rankStepSfx;
  engine::Handle<SoundPlayer> endSfx;
  engine::Handle<SoundPlayer> scrollEndSfx;
  engine::Handle<engine::ParticleSystem> scaleInVfx;
  engine::Handle<engine::ParticleSystem> scaleOutVfx;
  bool testModeEnabled = false;
  int fakeRank = 1;
  int offset = 20;
  bool enableLog = true;
  int padTop = 3;
  int minFakeRow = 20;

  engine::Event<> OnStart;
  engine::Event<> OnRankStep;
  engine::Event<> OnEnded;
  engine::Event<> OnReadyDone;
  // The prepared start while manualPlay waits.
  std::function<void()> RankUpAnimationCallback;

 private:
  // One run's working values.
  struct Run {
    int lastRank = 0;
    int rank = 0;
    ScoreList scores;
    int myScoreIndex = -1;
    int myLastScoreIndex = -1;
    std::shared_ptr<LeaderboardScore> myScoreData;
    float rowSize = 0;
    float contentSpace = 0;
    int diff = 0;
  };

  static engine::Task<> Prepare(engine::Handle<RankUpAnimController> self);
  void OnScrollReady();
  void NoClimb();
  // The rows of the run are in: places the list and the overlay and readies the start.
  void Ready(ScoreList scores);
  void StartAnimation();
  void PlayShortMove();
  void PlayLongMove();
  void ShowOverlayRank(int rank);
  void MoveOverlay(float y);
  void RestartOverlayTweens(const std::string& key);
  engine::RectTransform* OverlayRect() const;
  float Step() const { return run_.rowSize + run_.contentSpace; }

  std::shared_ptr<LeaderboardScore> myScoreData_;
  bool haveRankUp_ = false;
  Run run_;
  // Counts the runs, so that a run's late load or step does nothing once a newer one began.
  int runs_ = 0;
};

// Halves go to the even neighbour.
int RoundHalfEven(double value);

}  // namespace orvix

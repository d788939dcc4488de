/*
 * Prepares and plays the climb of the player's row on a board. The list's ready event starts
 * Prepare, which loads the old rank, the own row and the rows between, then hands them to Ready;
 * Ready sizes the list, fills the overlay record and either starts at once or leaves a callback
 * for PlayRankUpAnimation. A climb that fits the visible rows moves the rows themselves, a longer
 * one scrolls the list under the overlay. Both share run_, and the counter runs_ lets awaits and
 * delayed steps notice that a newer run has replaced theirs.
 */
#include "framework/leaderboard/rankup/rank_up_anim_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/value_tweens.h"

namespace orvix {
namespace {

void PlaySound(const engine::Handle<SoundPlayer>& sound) {
  if (SoundPlayer* player = sound.Get()) player->Play();
}

void PlayEffect(const engine::Handle<engine::ParticleSystem>& effect) {
  if (engine::ParticleSystem* particles = effect.Get()) particles->Play();
}

// Searches by rank rather than computing the index, since the rows may start anywhere on the
// board. Null rows are skipped, the first match wins, and -1 means no row has that rank.
int IndexOfRank(const ScoreList& scores, int rank) {
  for (std::size_t i = 0; i < scores.size(); ++i) {
    if (scores[i] && scores[i]->Rank() == rank) return static_cast<int>(i);
  }
  return -1;
}

// Takes x once, at the call, and writes it back with every step, so a sideways move made during
// the tween would be overwritten.
engine::Tween MoveY(engine::RectTransform& rect, float y, float seconds) {
  engine::Handle<engine::RectTransform> moved(rect);
  glm::vec2 to{rect.AnchoredPosition().x, y};
  return engine::tween::To<glm::vec2>(
             rect, [moved] { return moved->AnchoredPosition(); },
             [moved](glm::vec2 position) { moved->SetAnchoredPosition(position); }, to, seconds)
      .InRealTime();
}

}  // namespace

// Works from the floor, so negative values follow the same rule: 8.5 gives 8, 9.5 gives 10 and
// -0.5 gives 0.
int RoundHalfEven(double value) {
  double whole = std::floor(value);
  double fraction = value - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  return static_cast<int>(whole);
}

void RankUpAnimController::Reflect(engine::TypeInfo<RankUpAnimController>& type) {
  type.Base<engine::Component>()
      .Field("leaderboardId", &RankUpAnimController::leaderboardId)
      .Field("timeSpan", &RankUpAnimController::timeSpan)
      .Field("rankUpList", &RankUpAnimController::rankUpList)
      .Field("myScore", &RankUpAnimController::myScore)
      .Field("myScoreAnimation", &RankUpAnimController::myScoreAnimation)
      .Field("manualPlay", &RankUpAnimController::manualPlay)
      .Field("startDelay", &RankUpAnimController::startDelay)
      .Field("moveDuration", &RankUpAnimController::moveDuration)
      .Field("scrollDuration", &RankUpAnimController::scrollDuration)
      .Field("maxVisibleRow", &RankUpAnimController::maxVisibleRow)
      .Field("animationStartKey", &RankUpAnimController::animationStartKey)
      .Field("animationEndKey", &RankUpAnimController::animationEndKey)
      .Field("startSfx", &RankUpAnimController::startSfx)
      .Field("rankStepSfx", &RankUpAnimController::rankStepSfx)
      .Field("endSfx", &RankUpAnimController::endSfx)
      .Field("scrollEndSfx", &RankUpAnimController::scrollEndSfx)
      .Field("scaleInVfx", &RankUpAnimController::scaleInVfx)
      .Field("scaleOutVfx", &RankUpAnimController::scaleOutVfx)
      .Field("testModeEnabled", &RankUpAnimController::testModeEnabled)
      .Field("fakeRank", &RankUpAnimController::fakeRank)
      .Field("offset", &RankUpAnimController::offset)
      .Field("enableLog", &RankUpAnimController::enableLog)
      .Field("padTop", &RankUpAnimController::padTop)
      .Field("minFakeRow", &RankUpAnimController::minFakeRow)
      .Method("PlayRankUpAnimation", &RankUpAnimController::PlayRankUpAnimation)
      .Method("NotifyOnEnded", &RankUpAnimController::NotifyOnEnded)
      .Method("NotifyOnScaleIn", &RankUpAnimController::NotifyOnScaleIn)
      .Method("NotifyOnScaleOut", &RankUpAnimController::NotifyOnScaleOut);
}

void RankUpAnimController::OnCreate() {
  // A panel that names no list uses the one below it.
  if (!rankUpList) rankUpList = Owner().GetComponentInChildren<UILeaderboardRankUpList>(true);
  // The list gets its board and period while it is switched off again; Start switches it on once
  // the ready handler is in place.
  if (UILeaderboardRankUpList* list = rankUpList.Get()) {
    list->leaderboardId = leaderboardId;
    list->timeSpan = timeSpan;
    list->Owner().SetActive(false);
  }
}

void RankUpAnimController::Start() {
  UILeaderboardRankUpList* list = rankUpList.Get();
  if (!list) return;
  list->Params().SetDragEnable(false);
  engine::Handle<RankUpAnimController> self(this);
  // Subscribe before activating the list below, or a ready event raised during activation would be
  // missed. The handler holds a handle, and the owner argument lets OnDestroy remove it.
  list->OnReady.Add(
      [self] {
        if (RankUpAnimController* controller = self.Get()) controller->OnScrollReady();
      },
      this);
  list->Owner().SetActive(true);
}

// Undoes what an earlier run left behind: the short move turns scrolling off, and both moves show
// the overlay and shift it from its zero position.
void RankUpAnimController::OnEnable() {
  if (UILeaderboardRankUpList* list = rankUpList.Get()) list->Params().SetScrollEnable(true);
  if (UILeaderboardRecord* overlay = myScore.Get()) overlay->Owner().SetActive(false);
  if (engine::RectTransform* rect = OverlayRect()) rect->SetAnchoredPosition({0, 0});
}

void RankUpAnimController::OnDestroy() {
  if (UILeaderboardRankUpList* list = rankUpList.Get()) list->OnReady.RemoveOwner(this);
}

void RankUpAnimController::PlayRankUpAnimation() {
  if (!manualPlay || !RankUpAnimationCallback) return;
  // The callback is taken out and cleared before it runs, so a second call finds nothing to start,
  // and a callback set during the run is not wiped afterwards.
  std::function<void()> start = std::move(RankUpAnimationCallback);
  RankUpAnimationCallback = nullptr;
  start();
}

void RankUpAnimController::NotifyOnEnded() {
  PlaySound(endSfx);
  OnEnded.Raise();
}

void RankUpAnimController::NotifyOnScaleIn() { PlayEffect(scaleInVfx); }

void RankUpAnimController::NotifyOnScaleOut() { PlayEffect(scaleOutVfx); }

void RankUpAnimController::OnScrollReady() { Prepare(this); }

// haveRankUp_ is already false here, as Prepare clears it before its first load. Listeners of
// OnReadyDone are told in this case too, so they need HaveRankUp to tell the outcomes apart.
void RankUpAnimController::NoClimb() {
  Owner().SetActive(false);
  OnReadyDone.Raise();
}

// Static and given a handle, because the component can be destroyed while a load is awaited. After
// each co_await the pointer is fetched again through current(), which gives null when the
// component or its list is gone or a newer run has begun; the old pointer must not be used past
// that point.
engine::Task<> RankUpAnimController::Prepare(engine::Handle<RankUpAnimController> self) {
  RankUpAnimController* controller = self.Get();
  if (!controller || !controller->rankUpList) co_return;
  // Raising the counter also retires the delayed steps and the waiting start callback of the
  // previous run.
  const int run = ++controller->runs_;
  auto current = [self, run]() -> RankUpAnimController* {
    RankUpAnimController* alive = self.Get();
    return alive && alive->runs_ == run && alive->rankUpList ? alive : nullptr;
  };
  controller->haveRankUp_ = false;
  controller->RankUpAnimationCallback = nullptr;
  controller->rankUpList->SetScores({}, 0);
  // Copied so that the loads of this run ask for the same board even if the fields change between
  // them.
  const std::string id = controller->leaderboardId;
  const LeaderboardTimespan span = controller->timeSpan;

  int lastRank = Leaderboard::GetLastRank(id, span);
  // With no last rank on record (-1), the climb is taken to start from the bottom of the board,
  // its MaxRange.
  if (lastRank == -1) {
    std::shared_ptr<LeaderboardData> board = co_await Leaderboard::GetLeaderboardAsync(id, span);
    if (!(controller = current())) co_return;
    // A board that did not load has no bottom to climb from.
    if (!board || !board->Exist()) {
      controller->NoClimb();
      co_return;
    }
    lastRank = board->MaxRange();
  }

  std::shared_ptr<LeaderboardScore> mine = co_await Leaderboard::LoadMyScore(id, span);
  if (!(controller = current())) co_return;
  controller->myScoreData_ = mine;
  if (!mine) {
    controller->NoClimb();
    co_return;
  }
  int rank = mine->Rank();
  // Test mode skips the climb check and makes up both ends: with the defaults, rank 1 and last
  // rank 1 + 20 = 21. Otherwise a smaller rank is better, so an equal or larger one than last time
  // is no climb, and a rank below 1 is no place at all.
  if (controller->testModeEnabled) {
    rank = controller->fakeRank;
    mine->UpdateRank(rank);
    lastRank = controller->offset + controller->fakeRank;
  } else if (rank < 1 || rank >= lastRank) {
    controller->NoClimb();
    co_return;
  }
  if (controller->enableLog) engine::LogInfo("MyScoreData.Rank: {} - lastRank: {}", rank, lastRank);

  // Asks for padTop rows' worth of room at the top, then the rows down to the old rank, within the
  // limits. Rank 10 from 25 with padTop 3 starts at row 7 and wants 3 + 25 - 10 = 18 rows, which
  // minFakeRow raises to 20. From rank 1000 the wanted 993 are cut to kMaxScores, 200.
  const int fromIndex = std::max(rank - controller->padTop, 0);
  const int count =
      std::max(std::min(controller->padTop + lastRank - rank, static_cast<int>(kMaxScores)), controller->minFakeRow);
  ScoreList scores = co_await Leaderboard::LoadScores(id, span, fromIndex, count);
  if (!(controller = current())) co_return;
  if (scores.empty()) {
    controller->NoClimb();
    co_return;
  }
  controller->run_ = Run{};
  controller->run_.rank = rank;
  controller->Ready(std::move(scores));
}

void RankUpAnimController::Ready(ScoreList scores) {
  UILeaderboardRankUpList& list = *rankUpList;
  Run& run = run_;
  const int rows = static_cast<int>(scores.size());
  run.scores = std::move(scores);
  // The starting rank shown comes from the number of rows that arrived, not from the recorded last
  // rank. For rank 10 and 20 rows, diff is 17 and the climb starts at 27; if those rows hold ranks
  // 8 to 27, that is the last one.
  run.diff = rows - padTop;
  run.lastRank = run.rank + run.diff;
  if (enableLog) engine::LogInfo("diff: {} - lastRank: {}", run.diff, run.lastRank);

  run.contentSpace = list.Params().ContentSpacing();
  run.rowSize = list.Params().DefaultItemSize();
  if (engine::RectTransform* rect = list.Rect()) {
    // Each row brings one spacing, but the last needs none: four rows of 100 with spacing 10 take
    // 110 * 4 - 10 = 430.
    rect->SetSizeWithCurrentAnchors(1, Step() * static_cast<float>(std::min(rows, maxVisibleRow)) - run.contentSpace);
  }

  // A copy, because the overlay's rank changes throughout the animation while MyScoreData must
  // keep the real one.
  run.myScoreData = std::make_shared<LeaderboardScore>(*myScoreData_);
  run.myScoreData->UpdateRank(run.lastRank);
  if (UILeaderboardRecord* overlay = myScore.Get()) overlay->SetData(run.myScoreData);

  run.myScoreIndex = IndexOfRank(run.scores, run.rank);
  run.myLastScoreIndex = IndexOfRank(run.scores, run.lastRank);
  // This is the row where the overlay starts; if no row has the starting rank, the last one is
  // taken.
  list.HideIndex2 = run.myLastScoreIndex != -1 ? run.myLastScoreIndex : rows - 1;
  if (enableLog) engine::LogInfo("myScoreIndex: {} - myLastScoreIndex: {}", run.myScoreIndex, run.myLastScoreIndex);

  // Set before the event so that its listeners can already read HaveRankUp.
  haveRankUp_ = run.myLastScoreIndex != -1;
  OnReadyDone.Raise();

  if (!manualPlay) {
    StartAnimation();
    return;
  }
  engine::Handle<RankUpAnimController> self(this);
  const int prepared = runs_;
  // Checks the run number when called, so a start kept from an earlier run does nothing after the
  // list has been prepared again.
  RankUpAnimationCallback = [self, prepared] {
    RankUpAnimController* controller = self.Get();
    if (controller && controller->runs_ == prepared) controller->StartAnimation();
  };
}

void RankUpAnimController::StartAnimation() {
  if (UILeaderboardRecord* overlay = myScore.Get()) overlay->Owner().SetActive(true);
  // Decides by whether the starting row is among the first maxVisibleRow rows: with the default 4,
  // index 3 moves the rows and index 4 scrolls.
  if (run_.myLastScoreIndex < maxVisibleRow) {
    PlayShortMove();
  } else {
    PlayLongMove();
  }
}

void RankUpAnimController::PlayShortMove() {
  Run& run = run_;
  if (run.myScoreIndex == -1 || run.myLastScoreIndex == -1 || !rankUpList) return;
  // The rows as they stood before the climb: the player's at the old place, the overtaken ones a rank better.
  run.scores.erase(run.scores.begin() + run.myScoreIndex);
  // The index counts after the erase, which puts the player's copy exactly at the starting place.
  // With ranks 8, 9, 10, 11, own index 2 and start index 3, the list becomes 8, 9, 11, own row,
  // and the loop below turns that 11 into 10.
  run.scores.insert(run.scores.begin() + run.myLastScoreIndex, run.myScoreData);
  for (int i = run.myScoreIndex; i < run.myLastScoreIndex; ++i) {
    run.scores[static_cast<std::size_t>(i)]->UpdateRank(run.rank + (i - run.myScoreIndex));
  }
  UILeaderboardRankUpList& list = *rankUpList;
  list.HideIndex1 = -1;
  list.Params().SetScrollEnable(false);
  list.SetScores(run.scores, static_cast<int>(run.scores.size()));
  list.ScrollToIndex(run.myLastScoreIndex, 0, 0, 0);
  list.HoldRows(true);

  const int shown = std::min(list.VisibleItemCount(), static_cast<int>(run.scores.size()));
  if (engine::RectTransform* overlay = OverlayRect()) {
    // Height is counted upward from the last shown row: with four shown, start index 3 gives 0 and
    // the target index 2 gives one Step.
    overlay->SetAnchoredPosition(
        {overlay->AnchoredPosition().x, Step() * static_cast<float>(shown - 1 - run.myLastScoreIndex)});
  }

  engine::Handle<RankUpAnimController> self(this);
  const int current = runs_;
  auto alive = [self, current]() -> RankUpAnimController* {
    RankUpAnimController* controller = self.Get();
    return controller && controller->runs_ == current && controller->rankUpList ? controller : nullptr;
  };
  engine::tween::DelayedCall(startDelay, [alive, shown] {
    RankUpAnimController* controller = alive();
    if (!controller) return;
    Run& run = controller->run_;
    const float half = controller->moveDuration / 2;
    for (engine::ListItem* item : controller->rankUpList->VisibleItems()) {
      const int i = item->index;
      engine::RectTransform* rect = item->rect.Get();
      // Only rows from the player's new place up to, but not including, the starting place were
      // overtaken; the others stay put.
      if (!rect || i >= shown || i < run.myScoreIndex || i >= run.myLastScoreIndex) continue;
      MoveY(*rect, rect->AnchoredPosition().y - controller->Step(), controller->moveDuration);
      // The new rank goes on a copy, leaving the run's own rows as they were. It is shown at half
      // time, together with the overlay's new rank.
      auto overtaken = std::make_shared<LeaderboardScore>(*run.scores[static_cast<std::size_t>(i)]);
      overtaken->UpdateRank(overtaken->Rank() + 1);
      engine::Handle<UILeaderboardRecord> row = static_cast<LeaderboardViewHolder*>(item)->UI;
      engine::tween::DelayedCall(half, [row, overtaken] {
        if (UILeaderboardRecord* shownRow = row.Get()) shownRow->SetData(overtaken);
      }).InRealTime();
    }
    controller->MoveOverlay(controller->Step() * static_cast<float>(shown - 1 - run.myScoreIndex));
    controller->RestartOverlayTweens(controller->animationStartKey);
    engine::tween::DelayedCall(half, [alive] {
      if (RankUpAnimController* later = alive()) {
        PlaySound(later->rankStepSfx);
        later->OnRankStep.Raise();
        later->ShowOverlayRank(later->run_.rank);
      }
    }).InRealTime();
    engine::tween::DelayedCall(controller->moveDuration, [alive] {
      if (RankUpAnimController* later = alive()) later->RestartOverlayTweens(later->animationEndKey);
    }).InRealTime();
  }).InRealTime();
}

void RankUpAnimController::PlayLongMove() {
  Run& run = run_;
  if (!rankUpList) return;
  UILeaderboardRankUpList& list = *rankUpList;
  // The player's real row stays empty while the overlay stands in for it.
  list.HideIndex1 = run.myScoreIndex;
  list.Params().SetScrollEnable(true);
  list.SetScores(run.scores, static_cast<int>(run.scores.size()));
  list.ScrollToIndex(run.myLastScoreIndex, 0, 1, 1);

  engine::Handle<RankUpAnimController> self(this);
  const int current = runs_;
  auto alive = [self, current]() -> RankUpAnimController* {
    RankUpAnimController* controller = self.Get();
    return controller && controller->runs_ == current && controller->rankUpList ? controller : nullptr;
  };
  engine::tween::DelayedCall(startDelay, [alive] {
    RankUpAnimController* controller = alive();
    if (!controller) return;
    PlaySound(controller->startSfx);
    controller->OnStart.Raise();
    controller->rankUpList->ScrollToIndex(0, controller->scrollDuration, 0.5f, 0.5f, [alive](float t) {
      RankUpAnimController* later = alive();
      if (!later) return;
      const Run& run = later->run_;
      // Counts from the starting rank to the real one as t goes from 0 to 1. With rank 10 and diff
      // 17, t = 0 gives 27, t = 0.5 gives 10 + 8 = 18 and t = 1 gives 10.
      const int rank = run.rank + RoundHalfEven((1.0 - t) * run.diff);
      // Compares with the rank last shown, which ShowOverlayRank stores, so the sound and event
      // come once per change; a frame that jumps several ranks gives a single step.
      if (rank != run.myScoreData->Rank()) {
        PlaySound(later->rankStepSfx);
        later->OnRankStep.Raise();
        later->ShowOverlayRank(rank);
      }
      if (t >= 1) {
        PlaySound(later->scrollEndSfx);
        later->RestartOverlayTweens(later->animationEndKey);
      }
    });
    // Lifts the overlay to where the own row ends up once the list is at its top: four visible
    // rows and index 2 make one Step. This takes moveDuration, separate from scrollDuration.
    controller->MoveOverlay(controller->Step() *
                            static_cast<float>(controller->maxVisibleRow - 1 - controller->run_.myScoreIndex));
    controller->RestartOverlayTweens(controller->animationStartKey);
  }).InRealTime();
}

void RankUpAnimController::ShowOverlayRank(int rank) {
  if (!run_.myScoreData) return;
  run_.myScoreData->UpdateRank(rank);
  if (UILeaderboardRecord* overlay = myScore.Get()) overlay->SetData(run_.myScoreData);
}

void RankUpAnimController::MoveOverlay(float y) {
  if (engine::RectTransform* rect = OverlayRect()) MoveY(*rect, y, moveDuration);
}

void RankUpAnimController::RestartOverlayTweens(const std::string& key) {
  if (engine::TweenAnimation* animation = myScoreAnimation.Get()) animation->RestartById(key);
}

engine::RectTransform* RankUpAnimController::OverlayRect() const {
  UILeaderboardRecord* overlay = myScore.Get();
  return overlay ? overlay->Rect() : nullptr;
}

}  // namespace orvix

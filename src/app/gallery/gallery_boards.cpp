/*
 * Runs three panes, one visible at a time, over a leaderboard filled with made-up rivals. The
 * buttons start coroutines that write scores and then show the result, with writing_ keeping a
 * second write from starting meanwhile. The lists and the rank-up panel report when they are done,
 * and those callbacks show a note if there is nothing to display. Handles, not raw pointers, carry
 * the page across waits and callbacks, since it may be gone by then.
 */
#include "app/gallery/gallery_boards.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/leaderboard/leaderboard.h"
#include "framework/leaderboard/leaderboard_rest_api.h"
#include "framework/player/profile/user_data.h"

namespace app {
namespace {

constexpr std::array kRivalNames = {"Ava",   "Ben",   "Cleo", "Dario", "Elif",  "Finn",   "Greta", "Hugo",
                                    "Ines",  "Jonas", "Kai",  "Lena",  "Milo",  "Nora",   "Omar",  "Pia",
                                    "Quinn", "Rosa",  "Sami", "Tilda", "Uma",   "Viktor", "Wren",  "Xenia",
                                    "Yara",  "Zeno",  "Alba", "Bruno", "Carla", "Dina",   "Emil",  "Fleur",
                                    "Gino",  "Hana",  "Ivo",  "Juno",  "Kira",  "Luca",   "Maren", "Nico"};
// The 40 rivals run from 5000 down to 1100 in steps of 100. The player starts at 1200, level with
// the second-lowest, and one climb of 750 leads to 1950, past the rivals from 1300 to 1900. The
// scores are unsigned, so beyond 51 names the subtraction would wrap round.
constexpr std::uint64_t kTopRival = 5000;
constexpr std::uint64_t kRivalStep = 100;
constexpr std::uint64_t kFirstScore = 1200;
constexpr std::uint64_t kClimb = 750;
constexpr std::uint64_t kRangeMin = 2000;
constexpr std::uint64_t kRangeMax = 4000;

// Numbered from 1, and the same index gives the same id on every run, so adding rivals again
// writes to the same ids.
std::string RivalId(std::size_t index) { return "gallery-rival-" + std::to_string(index + 1); }

void SetShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

void GalleryBoards::Reflect(engine::TypeInfo<GalleryBoards>& type) {
  type.Field("centre", &GalleryBoards::centre)
      .Field("range", &GalleryBoards::range)
      .Field("rankUp", &GalleryBoards::rankUp)
      .Field("centreList", &GalleryBoards::centreList)
      .Field("rangeList", &GalleryBoards::rangeList)
      .Field("rankUpPanel", &GalleryBoards::rankUpPanel)
      .Field("centreEmpty", &GalleryBoards::centreEmpty)
      .Field("rangeEmpty", &GalleryBoards::rangeEmpty)
      .Field("noClimb", &GalleryBoards::noClimb)
      .Method("ShowCentre", &GalleryBoards::ShowCentre)
      .Method("ShowRange", &GalleryBoards::ShowRange)
      .Method("ShowRankUp", &GalleryBoards::ShowRankUp)
      .Method("AddRivals", &GalleryBoards::AddRivals)
      .Method("Climb", &GalleryBoards::Climb);
}

void GalleryBoards::Start() {
  // The callbacks hold this handle and look it up again when they run.
  engine::Handle<GalleryBoards> self(this);
  if (orvix::UICenterLeaderboard* list = centreList.Get()) {
    list->OnScoresLoaded.Add(
        [self] {
          if (GalleryBoards* page = self.Get()) SetShown(page->centreEmpty, page->centreList->List().empty());
        },
        this);
  }
  if (orvix::UIRangeLeaderboardList* list = rangeList.Get()) {
    list->OnScoresLoaded.Add(
        [self] {
          if (GalleryBoards* page = self.Get()) SetShown(page->rangeEmpty, page->rangeList->data.Count() == 0);
        },
        this);
  }
  if (orvix::RankUpAnimController* panel = rankUpPanel.Get()) {
    panel->OnReadyDone.Add(
        [self] {
          if (GalleryBoards* page = self.Get()) SetShown(page->noClimb, !page->rankUpPanel->HaveRankUp());
        },
        this);
  }
}

void GalleryBoards::ShowOnly(engine::SceneObject* pane) {
  // The pane asked for is passed over, so one that is already active is not switched off and on
  // again. With null, all three are hidden.
  for (const engine::Handle<engine::SceneObject>& each : {centre, range, rankUp}) {
    if (engine::SceneObject* object = each.Get(); object && object != pane) object->SetActive(false);
  }
  if (pane) pane->SetActive(true);
}

void GalleryBoards::ShowCentre() {
  // Hides the note of an earlier load; the callback set in Start decides again once the scores are
  // in.
  SetShown(centreEmpty, false);
  ShowOnly(centre.Get());
}

void GalleryBoards::ShowRange() {
  SetShown(rangeEmpty, false);
  ShowOnly(range.Get());
  if (orvix::UIRangeLeaderboardList* list = rangeList.Get()) list->SetScoreRange(kRangeMin, kRangeMax, true);
}

void GalleryBoards::ShowRankUp() {
  SetShown(noClimb, false);
  ShowOnly(rankUp.Get());
  // Every showing of the panel prepares a run of its own.
  if (orvix::RankUpAnimController* panel = rankUpPanel.Get()) {
    // Switched off first because activating an object that is already active would not enable it
    // again.
    panel->Owner().SetActive(false);
    panel->Owner().SetActive(true);
  }
}

void GalleryBoards::Reshow() {
  if (range && range->ActiveSelf()) {
    ShowRange();
  } else if (rankUp && rankUp->ActiveSelf()) {
    ShowRankUp();
  } else {
    // ShowCentre alone would leave an active centre pane as it is; hiding everything first makes
    // it enable again and pick up the new rows.
    ShowOnly(nullptr);
    ShowCentre();
  }
}

void GalleryBoards::AddRivals() {
  // The flag is shared with Climb, so neither can start while the other is writing.
  if (writing_) return;
  writing_ = true;
  WriteRivals(this);
}

void GalleryBoards::Climb() {
  if (writing_) return;
  writing_ = true;
  RaiseScore(this);
}

// Static, with the handle taken by value: the coroutine keeps its own copy and touches no member
// until the handle has been checked after the last wait.
engine::Task<> GalleryBoards::WriteRivals(engine::Handle<GalleryBoards> self) {
  std::vector<engine::Task<>> writes;
  for (std::size_t i = 0; i < kRivalNames.size(); ++i) {
    writes.push_back(orvix::LeaderboardRestAPI::ReportScoreAsync(RivalId(i), kBoard, kTopRival - kRivalStep * i,
                                                                 std::nullopt, true));
    writes.push_back(orvix::LeaderboardRestAPI::UpdateNameAsync(RivalId(i), kBoard, kRivalNames[i]));
  }
  // Every rival's score and name, 80 writes in all, is awaited before the player's own score goes
  // in.
  for (engine::Task<>& write : writes) co_await write;
  co_await orvix::Leaderboard::SubmitScoreAsync(std::string(kBoard), kFirstScore, std::nullopt, true);
  if (!orvix::UserData::UserName().empty()) co_await orvix::Leaderboard::UpdateName(std::string(kBoard));
  if (GalleryBoards* page = self.Get()) {
    // Cleared before the pane is shown again, so the buttons work as soon as the new rows appear.
    page->writing_ = false;
    page->Reshow();
  }
}

engine::Task<> GalleryBoards::RaiseScore(engine::Handle<GalleryBoards> self) {
  // The own row read first also settles the rank the climb starts from.
  std::shared_ptr<orvix::LeaderboardScore> mine =
      co_await orvix::Leaderboard::LoadMyScore(kBoard, orvix::LeaderboardTimespan::Weekly);
  // Without a row of their own yet, the player climbs from 1200 to 1950; a second climb then gives
  // 2700.
  const std::uint64_t score = (mine ? mine->Value() : kFirstScore) + kClimb;
  co_await orvix::Leaderboard::SubmitScoreAsync(std::string(kBoard), score, std::nullopt, true);
  if (GalleryBoards* page = self.Get()) {
    page->writing_ = false;
    page->ShowRankUp();
  }
}

void RegisterGalleryBoardsTypes() { engine::types::Register<GalleryBoards>("GalleryBoards"); }

}  // namespace app

/*
 * Runs the leaderboard lists' country variant and the marks that tell how a list's load is going.
 * A list raises OnScoresPreLoad and OnScoresLoaded; the loading mark and the status text subscribe
 * to both while enabled and drop out when disabled. The country variants take their board id from
 * the player's properties whenever they are enabled. With an empty id the list skips the base
 * class's load but still reports one as finished, so its listeners don't wait for it.
 */
#include "game/meta/leaderboard/board_lists.h"

#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"
#include "framework/leaderboard/leaderboard.h"
#include "game/state/user_property.h"

namespace game {

void UICountryLeaderboardList::Reflect(engine::TypeInfo<UICountryLeaderboardList>& type) {
  type.Base<orvix::UITopLeaderboardList>();
}

// Writes the id into the inherited leaderboardId even when it is empty, so a board id from earlier
// never stays behind.
bool UICountryLeaderboardList::TakeCountry() {
  leaderboardId = UserProperty::CountryLeaderboardId();
  return !leaderboardId.empty();
}

void UICountryLeaderboardList::OnEnable() {
  // The code may have come since the last showing.
  if (TakeCountry()) {
    orvix::UITopLeaderboardList::OnEnable();
    return;
  }
  EnableList();
  // Before the list is initialised nothing is raised here, because Start reports the finished load
  // itself.
  if (Initialised()) OnScoresLoaded.Raise();
}

void UICountryLeaderboardList::Start() {
  if (TakeCountry()) {
    orvix::UITopLeaderboardList::Start();
    return;
  }
  StartList();
  // No request was made that could raise this, and a loading mark or status listening to the list
  // relies on it.
  OnScoresLoaded.Raise();
}

void UIMyCountryLeaderboardRecord::Reflect(engine::TypeInfo<UIMyCountryLeaderboardRecord>& type) {
  type.Base<orvix::UIMyLeaderboardRecord>();
}

void UIMyCountryLeaderboardRecord::OnEnable() {
  leaderboardId = UserProperty::CountryLeaderboardId();
  if (leaderboardId.empty()) {
    // The row switches its own object off, so something else has to activate it before the country
    // is looked at again.
    Owner().SetActive(false);
    return;
  }
  orvix::UIMyLeaderboardRecord::OnEnable();
}

void UILeaderboardLoading::Reflect(engine::TypeInfo<UILeaderboardLoading>& type) {
  type.Base<engine::Component>()
      .Field("loadingNode", &UILeaderboardLoading::loadingNode)
      .Field("uiTopLeaderboardList", &UILeaderboardLoading::uiTopLeaderboardList);
}

void UILeaderboardLoading::OnEnable() {
  if (loadingNode) loadingNode->SetActive(false);
  if (!uiTopLeaderboardList) return;
  // The owner passed here is the same Object pointer that OnDisable removes by, which keeps a
  // later enabling from adding a second callback.
  uiTopLeaderboardList->OnScoresPreLoad.Add(
      [this] {
        if (loadingNode) loadingNode->SetActive(true);
      },
      static_cast<const engine::Object*>(this));
  uiTopLeaderboardList->OnScoresLoaded.Add(
      [this] {
        if (loadingNode) loadingNode->SetActive(false);
      },
      static_cast<const engine::Object*>(this));
}

void UILeaderboardLoading::OnDisable() {
  if (!uiTopLeaderboardList) return;
  uiTopLeaderboardList->OnScoresPreLoad.RemoveOwner(static_cast<const engine::Object*>(this));
  uiTopLeaderboardList->OnScoresLoaded.RemoveOwner(static_cast<const engine::Object*>(this));
}

void UILeaderboardLoading::Start() { retry_ = RetryWhenSlow(); }

engine::Routine UILeaderboardLoading::RetryWhenSlow() {
  co_await engine::RealSeconds(kRetrySeconds);
  // The visible mark is the sign of a load still running, so a list without a loadingNode is never
  // asked again. The wait happens once, from Start, and not at later enablings.
  if (loadingNode && loadingNode->ActiveSelf() && uiTopLeaderboardList) {
    uiTopLeaderboardList->SetTimeForm(orvix::LeaderboardTimeForm::Current);
  }
}

void UILeaderboardStatus::Reflect(engine::TypeInfo<UILeaderboardStatus>& type) {
  type.Base<engine::Component>()
      .Field("list", &UILeaderboardStatus::list)
      .Field("offlineNode", &UILeaderboardStatus::offlineNode)
      .Field("emptyNode", &UILeaderboardStatus::emptyNode);
}

void UILeaderboardStatus::OnEnable() {
  Show(false, false);
  if (!list) return;
  list->OnScoresPreLoad.Add([this] { Show(false, false); }, static_cast<const engine::Object*>(this));
  list->OnScoresLoaded.Add([this] { loaded_ = true; }, static_cast<const engine::Object*>(this));
}

void UILeaderboardStatus::OnDisable() {
  // Drops a load not yet looked at, so the next showing doesn't judge rows from before it.
  loaded_ = false;
  if (!list) return;
  list->OnScoresPreLoad.RemoveOwner(static_cast<const engine::Object*>(this));
  list->OnScoresLoaded.RemoveOwner(static_cast<const engine::Object*>(this));
}

void UILeaderboardStatus::Update() {
  if (!loaded_ || !list) return;
  // Cleared at once, so the rows are judged one time per finished load and not in every update.
  loaded_ = false;
  if (list->data.Count() > 0) {
    Show(false, false);
    return;
  }
  // An empty board the client has read is whole; one it could not read has no data at all.
  const bool read = orvix::Leaderboard::HasAllScores(list->leaderboardId, list->timeSpan, list->timeForm);
  // With no rows exactly one node shows: emptyNode if the scores were read, offlineNode if not.
  Show(!read, read);
}

void UILeaderboardStatus::Show(bool offline, bool empty) {
  if (offlineNode) offlineNode->SetActive(offline);
  if (emptyNode) emptyNode->SetActive(empty);
}

}  // namespace game

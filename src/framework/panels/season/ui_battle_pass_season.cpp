/*
 * Shows the season number and restarts the countdown from the pass's remaining seconds. The
 * subscription lasts from Start to OnDestroy, so it goes on through disabling, and each enabling
 * refreshes as well.
 */
#include "framework/panels/season/ui_battle_pass_season.h"

#include "engine/scene/scene_object.h"
#include "framework/player/arena/user_arena.h"

namespace orvix {

void UIBattlePassSeason::Reflect(engine::TypeInfo<UIBattlePassSeason>& type) {
  type.Base<engine::Component>()
      .Field("seasonText", &UIBattlePassSeason::seasonText)
      .Field("countDownTime", &UIBattlePassSeason::countDownTime);
}

void UIBattlePassSeason::Start() {
  if (std::shared_ptr<UserArena> arena = UserArena::Ins()) {
    arena_ = arena;
    arena->Subscribe(*this, {});
  }
}

void UIBattlePassSeason::OnDestroy() {
  // Leaves the very object joined in Start; if that one is already gone, there is nothing to
  // leave.
  if (std::shared_ptr<UserArena> arena = arena_.lock()) arena->Unsubscribe(*this);
}

void UIBattlePassSeason::OnEnable() { Refresh(); }

void UIBattlePassSeason::OnNotify(IObservable&, std::span<const std::string>) { Refresh(); }

void UIBattlePassSeason::Refresh() {
  // Reads the current pass rather than arena_, so a refresh from OnEnable works even before Start
  // has run.
  std::shared_ptr<UserArena> arena = UserArena::Ins();
  if (!arena) return;
  if (countDownTime) countDownTime->StartWithDuration(static_cast<float>(arena->LastSeconds()));
  const std::string season = std::to_string(arena->Season());
  // The localised term gets the bare number; without one the label is written directly, as "Season
  // 3" for season 3.
  if (engine::LocalizedText* term = SeasonTerm()) {
    term->SetParameter("season", season);
  } else if (seasonText) {
    seasonText->SetText("Season " + season);
  }
}

engine::LocalizedText* UIBattlePassSeason::SeasonTerm() {
  if (!seasonTermLooked_ && seasonText) {
    seasonTermLooked_ = true;
    seasonTerm_ = seasonText->Owner().GetComponent<engine::LocalizedText>();
  }
  return seasonTerm_.Get();
}

}  // namespace orvix

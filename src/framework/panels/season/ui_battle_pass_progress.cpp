/*
 * Draws the pass's level, bar and remaining points from UserArena whenever either of two sources
 * reports a change. Enabling subscribes one handler to the profile, under the id of the points'
 * stat, and to the pass itself; disabling removes both. The handler ignores which source called it
 * and reads everything afresh, so the order of the two notifications does not matter.
 */
#include "framework/panels/season/ui_battle_pass_progress.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/data/features/arena_asset.h"
#include "framework/foundation/text/string_ext.h"
#include "framework/panels/season/season_points.h"
#include "framework/player/arena/user_arena.h"
#include "framework/player/profile/user_data.h"

namespace orvix {

void UIBattlePassProgress::Reflect(engine::TypeInfo<UIBattlePassProgress>& type) {
  type.Base<engine::Component>()
      .Field("levelText", &UIBattlePassProgress::levelText)
      .Field("requireText", &UIBattlePassProgress::requireText)
      .Field("progress", &UIBattlePassProgress::progress);
}

void UIBattlePassProgress::OnEnable() {
  std::shared_ptr<UserData> profile = UserData::Ins();
  ArenaAsset* asset = ArenaAsset::Ins();
  if (!profile || !asset) return;
  profile_ = profile;
  // Kept as a member so that OnDisable leaves exactly the scope joined here, even if the asset's
  // stat id differs by then.
  scope_ = std::to_string(asset->requireStatId);
  profile->Subscribe(scope_, BaseUserData::Handler::Bind(*this, &UIBattlePassProgress::OnNotify), true);
  if (std::shared_ptr<UserArena> arena = UserArena::Ins()) {
    arena_ = arena;
    arena->Subscribe("", BaseUserData::Handler::Bind(*this, &UIBattlePassProgress::OnNotify), false);
  }
}

void UIBattlePassProgress::OnDisable() {
  // A handler bound afresh to the same object and method stands for the one passed in OnEnable, so
  // none has to be stored.
  const BaseUserData::Handler handler = BaseUserData::Handler::Bind(*this, &UIBattlePassProgress::OnNotify);
  if (std::shared_ptr<UserData> profile = profile_.lock()) profile->Unsubscribe(scope_, handler);
  if (std::shared_ptr<UserArena> arena = arena_.lock()) arena->Unsubscribe("", handler);
  profile_.reset();
  arena_.reset();
}

void UIBattlePassProgress::OnNotify(BaseUserData&) {
  std::shared_ptr<UserArena> arena = UserArena::Ins();
  if (!arena) return;
  if (levelText) levelText->SetText(std::to_string(arena->Level()));
  if (progress) ShowPassPoints(*progress, arena->EXP(), arena->Require());
  // Never below zero: 40 points of 100 leave 60, while 130 of 100 leave 0 rather than -30. The
  // check on requireText also covers ShowLeft, which uses it unchecked.
  if (requireText) ShowLeft(std::max(0, arena->Require() - arena->EXP()));
}

void UIBattlePassProgress::ShowLeft(int left) {
  // A localised label takes only the number as its parameter; its wording comes from the term, so
  // requireDescription is not used.
  if (engine::LocalizedText* term = RequireTerm()) {
    term->SetParameter("progress", std::to_string(left));
    return;
  }
  ArenaAsset* asset = ArenaAsset::Ins();
  // The pattern is data, and one that cannot be formatted throws; the error is logged and the
  // label keeps its previous text.
  try {
    requireText->SetText(StringExt::Format(asset ? asset->requireDescription : "{0}", left));
  } catch (const std::exception& error) {
    engine::LogError("The season pass's requireDescription cannot be formatted: {}", error.what());
  }
}

engine::LocalizedText* UIBattlePassProgress::RequireTerm() {
  // The flag, not the handle, marks the lookup as done, so a label without the component is not
  // searched again on every update.
  if (!requireTermLooked_ && requireText) {
    requireTermLooked_ = true;
    requireTerm_ = requireText->Owner().GetComponent<engine::LocalizedText>();
  }
  return requireTerm_.Get();
}

}  // namespace orvix

/*
 * Shows the pass level and points on a button and, as collected tokens arrive, runs the bar from
 * the values last shown to the current ones. OnNotify keeps the values from before a gain on show
 * until PlayAnim starts the run; AnimateEXP then draws one level's stretch, and OnEXPAnimated
 * picks the next stretch or ends the run. The last values are where the next run starts, and
 * playingAnim keeps notices from replacing them during a run.
 */
#include "framework/panels/season/ui_battle_pass_button.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tweens.h"
#include "framework/data/features/arena_asset.h"
#include "framework/panels/season/season_points.h"
#include "framework/player/arena/user_arena.h"
#include "framework/player/profile/user_data.h"

namespace orvix {
namespace {

// The time of one stretch, whatever its length: a run across three levels takes three seconds.
constexpr float kEXPSeconds = 1.f;

}  // namespace

void UIBattlePassButton::Reflect(engine::TypeInfo<UIBattlePassButton>& type) {
  type.Base<engine::Component>()
      .Field("levelText", &UIBattlePassButton::levelText)
      .Field("progress", &UIBattlePassButton::progress)
      .Field("highlightNode", &UIBattlePassButton::highlightNode)
      .Field("animSfx", &UIBattlePassButton::animSfx)
      .Field("tokenCollect", &UIBattlePassButton::tokenCollect)
      .Method("PlayAnim", &UIBattlePassButton::PlayAnim);
}

void UIBattlePassButton::Start() {
  if (tokenCollect) {
    tokenCollect->OnStart.Add([this] { OnCollectStart(); }, this);
    tokenCollect->OnProcess.Add([this](int count, float percent) { OnCollectProccess(count, percent); }, this);
  }
  if (std::shared_ptr<UserArena> arena = UserArena::Ins()) {
    // Kept so that OnDestroy unsubscribes from the very arena subscribed to here, whatever
    // UserArena::Ins returns by then.
    arena_ = arena;
    arena->Subscribe(*this, {});
  }
  playingAnim = false;
}

void UIBattlePassButton::OnDestroy() {
  if (std::shared_ptr<UserArena> arena = arena_.lock()) arena->Unsubscribe(*this);
  if (tokenCollect) {
    tokenCollect->OnStart.RemoveOwner(static_cast<const engine::Object*>(this));
    tokenCollect->OnProcess.RemoveOwner(static_cast<const engine::Object*>(this));
  }
}

void UIBattlePassButton::OnEnable() {
  // The disable hook took the pass as it stood; without this the button keeps what a run cut short had reached.
  if (lastLevel != -1) ShowLastValues();
}

void UIBattlePassButton::OnDisable() {
  // The tween has this button as its target, so this stops the running stretch. It goes before the
  // values are taken, so that the stretch does not draw over them later.
  engine::tween::Kill(*this);
  TakeCurrentValues();
  playingAnim = false;
}

void UIBattlePassButton::OnNotify(IObservable&, std::span<const std::string>) {
  ShowHighlight();
  // A running bar draws the pass itself; the last values are those from before its gain.
  if (playingAnim) return;
  // The current values are taken at once when there is no gain to animate: on the first notice,
  // without a token flight, or when the stat has not risen. If it went from 40 to 50, the older
  // values stay as the start of the run.
  if (lastLevel == -1 || !tokenCollect || !PointsGained()) TakeCurrentValues();
  // While tokens fly, the values from before the gain.
  ShowLastValues();
}

void UIBattlePassButton::OnCollectStart() {
  if (!playingAnim) ShowLastValues();
}

void UIBattlePassButton::OnCollectProccess(int count, float) {
  // Later counts leave the run alone, so one flight starts one run.
  if (count == 1) PlayAnim();
}

void UIBattlePassButton::PlayAnim() {
  std::shared_ptr<UserArena> arena = UserArena::Ins();
  if (playingAnim || !arena || !Owner().ActiveInHierarchy()) return;
  playingAnim = true;
  // From level 3 at 40 of 100 to level 5 at 20, the first stretch runs 40 to 100; OnEXPAnimated
  // then fills level 4 from 0 and runs level 5 from 0 to 20.
  if (lastLevel < arena->Level()) {
    AnimateEXP(lastEXP, lastRequire, lastRequire, lastLevel);
  } else {
    AnimateEXP(lastEXP, arena->EXP(), lastRequire, lastLevel);
  }
}

void UIBattlePassButton::AnimateEXP(int from, int to, int require, int level) {
  if (animSfx) animSfx->Play();
  // The callbacks test a handle instead of holding a bare pointer, since the button may be gone
  // before the tween ends.
  engine::Handle<UIBattlePassButton> self(this);
  engine::tween::Int(
      [self, require](int value) {
        if (self && self->progress) ShowPassPoints(*self->progress, value, require);
      },
      from, to, kEXPSeconds)
      .SetTarget(*this)
      .OnComplete([self, level, to, require] {
        if (self) self->OnEXPAnimated(level, to, require);
      });
}

void UIBattlePassButton::OnEXPAnimated(int level, int reached, int reachedRequire) {
  std::shared_ptr<UserArena> arena = UserArena::Ins();
  ArenaAsset* asset = ArenaAsset::Ins();
  if (arena && level == arena->Level() && reached != arena->EXP()) {
    // Points landed while the bar ran: it runs on from where it stopped.
    lastLevel = level;
    lastEXP = reached;
    lastRequire = reachedRequire;
    // PlayAnim returns at once while this flag is set, so it is cleared first. A bar that stopped
    // at 60 with the arena now at 80 then runs from 60 to 80.
    playingAnim = false;
    PlayAnim();
    return;
  }
  if (!arena || !asset || level >= arena->Level()) {
    EndAnim();
    return;
  }
  const int next = level + 1;
  // The text takes the arena's level at once, while the bar still passes through the levels
  // between.
  if (levelText) levelText->SetText(std::to_string(arena->Level()));
  std::shared_ptr<BattlePassLevel> definition = asset->FindLevel(next);
  // Without a definition there is no requirement to scale the bar by, so the run ends on the
  // current values.
  if (!definition) {
    EndAnim();
    return;
  }
  const int require = definition->requireValue;
  AnimateEXP(0, next < arena->Level() ? require : arena->EXP(), require, next);
}

void UIBattlePassButton::EndAnim() {
  // The run has shown the pass as it now is: a later gain starts from here, and may play again.
  playingAnim = false;
  TakeCurrentValues();
  ShowLastValues();
}

void UIBattlePassButton::TakeCurrentValues() {
  std::shared_ptr<UserArena> arena = UserArena::Ins();
  // Without an arena the last values stay as they are.
  if (!arena) return;
  lastEXP = arena->EXP();
  lastLevel = arena->Level();
  lastRequire = arena->Require();
  if (ArenaAsset* asset = ArenaAsset::Ins()) lastPoints_ = UserData::Stat(asset->requireStatId).AsInt();
}

bool UIBattlePassButton::PointsGained() const {
  ArenaAsset* asset = ArenaAsset::Ins();
  // The stat is compared rather than EXP, which starts again at each level and so can fall on a
  // gain, from 90 to 10 for example.
  return asset && UserData::Stat(asset->requireStatId).AsInt() > lastPoints_;
}

void UIBattlePassButton::ShowLastValues() { ShowValues(lastLevel, lastEXP, lastRequire); }

void UIBattlePassButton::ShowValues(int level, int points, int require) {
  if (levelText) levelText->SetText(std::to_string(level));
  if (progress) ShowPassPoints(*progress, points, require);
}

void UIBattlePassButton::ShowHighlight() {
  std::shared_ptr<UserArena> arena = UserArena::Ins();
  // A missing arena switches the highlight off.
  if (highlightNode) highlightNode->SetActive(arena && arena->HaveRewardCanClaim());
}

}  // namespace orvix

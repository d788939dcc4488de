#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "framework/foundation/audio/sound_player.h"
#include "framework/foundation/notify/observer.h"
#include "framework/panels/collect/collect_stat_handler.h"
#include "framework/ui/progress/ui_progress.h"

namespace orvix {

class UserArena;

// The season pass's button: its level and points, lit while a reward waits. While pass tokens fly in it keeps the
// values from before the gain, and once the first token lands its bar runs up to the new points, through every
// level passed on the way, and on for points that land while it runs. When that run ends, the values it reached
// are the ones the next gain starts from. A change that brings no points (a new season, the final claim) shows at
// once: no tokens fly for it.
class UIBattlePassButton : public engine::Component, public IObserver {
 public:
  static void Reflect(engine::TypeInfo<UIBattlePassButton>& type);

  void OnNotify(IObservable& data, std::span<const std::string> scopes) override;
  void OnCollectStart();
  void OnCollectProccess(int count, float percent);
  void PlayAnim();
  bool PlayingAnim() const { return playingAnim; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  engine::Handle<engine::Text> levelText;
  engine::Handle<UIProgress> progress;
  engine::Handle<engine::SceneObject> highlightNode;
  engine::Handle<SoundPlayer> animSfx;
  engine::Handle<CollectStatHandler> tokenCollect;

  bool playingAnim = false;
  int lastEXP = -1;
  int lastLevel = -1;
  int lastRequire = -1;

 private:
  void TakeCurrentValues();
  void ShowValues(int level, int points, int require);
  void ShowLastValues();
  // The pass's points stat has grown since the last values were taken: tokens are on their way.
  bool PointsGained() const;
  void ShowHighlight();
  // Runs the bar from `from` to `to` over a requirement at `level`, then on through the levels still passed.
  void AnimateEXP(int from, int to, int require, int level);
  void OnEXPAnimated(int level, int reached, int reachedRequire);
  void EndAnim();

  std::weak_ptr<UserArena> arena_;
  int lastPoints_ = 0;
};

}  // namespace orvix

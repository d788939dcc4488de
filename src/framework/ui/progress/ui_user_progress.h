#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/surfaces/progress_bar.h"
#include "engine/surfaces/progress_fill.h"
#include "engine/tween/tween.h"
#include "framework/data/ids/typed_ids.h"
#include "framework/data/progress/stat_progress_group_detail.h"
#include "framework/foundation/notify/observer.h"
#include "framework/foundation/values/range.h"
#include "framework/panels/rewards/ui_reward_detail.h"

namespace orvix {

// One stat's progress track as a bar between the current level's and the next level's points, with the level
// in a label, milestone lines with a cursor, and the next step's reward. On a level change the bar first runs to
// its end (or its start, going down), then starts again in the new level's band.
class UIUserProgress : public engine::Component, public IObserver {
 public:
  static void Reflect(engine::TypeInfo<UIUserProgress>& type);

  void OnNotify(IObservable& data, std::span<const std::string> scopes) override;
  void Start() override;
  void OnDestroy() override;

  void UpdateProgress();
  void UpdateNormalProgress() {}
  void UpdateAccumulatedProgress();
  void UpdateReward();
  void UpdateLines();
  void SetTargetText(const std::string& text);

  // The band an indicator spans, in stat units; its value is drawn as the share of that band.
  struct BarRange {
    float min = 0;
    float max = 1;
  };
  const BarRange& MainRange() const { return mainRange_; }

  UserStatId stat{-1};
  engine::Handle<engine::Text> target;
  std::string prefix;
  std::string suffix;
  bool autoUpdate = false;
  engine::Handle<engine::ProgressBar> progressIndicator;
  engine::Handle<engine::RectTransform> lineContainer;
  engine::Handle<engine::RectTransform> cursor;
  engine::Handle<engine::ProgressFill> targetImage;
  engine::Handle<UIRewardDetail> rewards;
  engine::Handle<engine::ProgressBar> bufferIndicator;
  // How long the bar takes to move to a new value, in real seconds.
  float animDuration = 0.5f;

  std::shared_ptr<StatProgressGroupDetail> progressGroup;
  int lastValue = 0;
  bool useBuffer = false;
  int bufferStat = -1;

 private:
  void SetRange(engine::ProgressBar& indicator, BarRange& band, Range range, float value);
  void MoveTo(engine::ProgressBar& indicator, const BarRange& band, float value, bool animated);
  void FinishLevelChange(int points, bool rose);
  int Points() const;
  bool FillsVertically() const;

  BarRange mainRange_;
  BarRange bufferRange_;
  engine::Tween levelChange_;
  bool subscribed_ = false;
};

}  // namespace orvix

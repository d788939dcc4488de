#include "framework/ui/progress/ui_user_progress.h"

#include <algorithm>
#include <vector>

#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/value_tweens.h"
#include "framework/data/progress/stat_progress_asset.h"
#include "framework/foundation/text/string_ext.h"
#include "framework/player/profile/user_data.h"

namespace orvix {
namespace {

int StatOf(int id) { return UserData::Stat(id).AsInt(); }

// The first step past value, by requirement or by level.
std::shared_ptr<ProgressDetail> FirstAbove(const ProgressList& steps, int value, bool byRequire) {
  for (const auto& step : steps) {
    if (step && (byRequire ? step->requireValue : step->statValue) > value) return step;
  }
  return nullptr;
}

}  // namespace

void UIUserProgress::Reflect(engine::TypeInfo<UIUserProgress>& type) {
  type.Base<engine::Component>()
      .Field("stat", &UIUserProgress::stat)
      .Field("target", &UIUserProgress::target)
      .Field("prefix", &UIUserProgress::prefix)
      .Field("suffix", &UIUserProgress::suffix)
      .Field("autoUpdate", &UIUserProgress::autoUpdate)
      .Field("progressIndicator", &UIUserProgress::progressIndicator)
      .Field("lineContainer", &UIUserProgress::lineContainer)
      .Field("cursor", &UIUserProgress::cursor)
      .Field("targetImage", &UIUserProgress::targetImage)
      .Field("rewards", &UIUserProgress::rewards)
      .Field("bufferIndicator", &UIUserProgress::bufferIndicator)
      .Field("animDuration", &UIUserProgress::animDuration)
      .Method("UpdateProgress", &UIUserProgress::UpdateProgress);
}

void UIUserProgress::Start() {
  if (stat.id == -1) return;
  lastValue = StatOf(stat.id);
  StatProgressAsset* asset = StatProgressAsset::Ins();
  progressGroup = asset ? asset->FindGroupByStat(stat.id) : nullptr;
  engine::ProgressBar* bar = progressIndicator.Get();
  if (!progressGroup || !bar) return;
  Range range = progressGroup->GetRange(lastValue);
  SetRange(*bar, mainRange_, range, static_cast<float>(lastValue));
  bool active = progressGroup->type == StatProgressType::Active;
  bufferStat = active ? progressGroup->bufferedStatId : progressGroup->bufferedProgressId;
  useBuffer = bufferStat != -1 && bufferIndicator;
  if (useBuffer) SetRange(*bufferIndicator, bufferRange_, range, static_cast<float>(StatOf(bufferStat)));
  // The label is written at start too, so that it never shows what the scene left in it.
  SetTargetText(std::to_string(lastValue));
  if (!autoUpdate) UpdateProgress();
  if (std::shared_ptr<UserData> profile = UserData::Ins()) {
    profile->Subscribe(*this, {std::to_string(progressGroup->statId), std::to_string(progressGroup->progressId)});
    subscribed_ = true;
  }
}

void UIUserProgress::OnDestroy() {
  levelChange_.Kill();
  if (!subscribed_) return;
  if (std::shared_ptr<UserData> profile = UserData::Ins()) profile->Unsubscribe(*this);
}

void UIUserProgress::OnNotify(IObservable&, std::span<const std::string>) {
  if (autoUpdate) UpdateProgress();
}

void UIUserProgress::UpdateProgress() {
  if (!progressGroup) return;
  if (progressGroup->accumulatable) UpdateAccumulatedProgress();
  UpdateReward();
}

void UIUserProgress::UpdateAccumulatedProgress() {
  engine::ProgressBar* bar = progressIndicator.Get();
  if (!bar) return;
  int level = StatOf(progressGroup->statId);
  int points = Points();
  if (level == lastValue) {
    MoveTo(*bar, mainRange_, static_cast<float>(points), true);
    UpdateLines();
    if (useBuffer) MoveTo(*bufferIndicator, bufferRange_, static_cast<float>(StatOf(bufferStat)), true);
    return;
  }
  bool rose = level > lastValue;
  MoveTo(*bar, mainRange_, rose ? mainRange_.max : mainRange_.min, true);
  lastValue = level;
  levelChange_.Kill();
  engine::Handle<UIUserProgress> self(*this);
  // Real time: the bar's own moves run on real time.
  levelChange_ = engine::tween::DelayedCall(animDuration, [self, points, rose] {
                   if (self) self->FinishLevelChange(points, rose);
                 }).InRealTime();
}

void UIUserProgress::FinishLevelChange(int points, bool rose) {
  engine::ProgressBar* bar = progressIndicator.Get();
  if (!bar) return;
  Range range = progressGroup->GetRange(lastValue);
  BarRange band{range.min, range.max};
  MoveTo(*bar, band, rose ? range.min : range.max, false);
  SetRange(*bar, mainRange_, range, static_cast<float>(points));
  SetTargetText(std::to_string(lastValue));
  UpdateLines();
  if (useBuffer) SetRange(*bufferIndicator, bufferRange_, range, static_cast<float>(StatOf(bufferStat)));
}

void UIUserProgress::SetTargetText(const std::string& text) {
  if (!target) return;
  auto localized = [](const std::string& part) {
    return part.empty() ? std::string() : StringExt::ToLocalized(part, false);
  };
  target->SetText(localized(prefix) + text + localized(suffix));
}

void UIUserProgress::UpdateReward() {
  UIRewardDetail* widget = rewards.Get();
  if (!widget || !progressGroup) return;
  std::shared_ptr<ProgressDetail> next;
  if (progressGroup->type == StatProgressType::Active) {
    next = FirstAbove(progressGroup->progresses, StatOf(progressGroup->statId), true);
  } else {
    std::optional<ProgressList> linked;
    if (progressGroup->linkedProgress) linked = progressGroup->FindLinkedProgresses(lastValue);
    const ProgressList& candidates = linked ? *linked : progressGroup->progresses;
    if (progressGroup->accumulatable) {
      next = FirstAbove(candidates, useBuffer ? StatOf(bufferStat) : Points(), true);
    } else {
      next = FirstAbove(candidates, StatOf(progressGroup->statId), false);
    }
  }
  if (next) widget->SetData(next->reward);
}

void UIUserProgress::UpdateLines() {
  engine::RectTransform* box = lineContainer.Get();
  if (!box || !progressGroup) return;
  int m = useBuffer ? StatOf(bufferStat) : Points();
  std::vector<engine::RectTransform*> lines;
  for (engine::RectTransform* rect : box->Owner().GetComponentsInChildren<engine::RectTransform>(true)) {
    if (rect != box) lines.push_back(rect);
  }
  for (engine::RectTransform* line : lines) line->Owner().SetActive(false);
  ProgressList milestones = progressGroup->FindLinkedProgresses(lastValue).value_or(ProgressList{});
  auto n = static_cast<int>(milestones.size());
  int next = -1;
  for (int i = 0; i < n; ++i) {
    if (milestones[static_cast<std::size_t>(i)] && milestones[static_cast<std::size_t>(i)]->requireValue > m) {
      next = i;
      break;
    }
  }
  const engine::CanvasRect& area = box->Rect();
  bool vertical = FillsVertically();
  for (int i = 1; i < n; ++i) {
    if (static_cast<std::size_t>(i) >= lines.size()) {
      if (lines.empty()) break;
      engine::SceneObject& copy = engine::scene::Clone(lines.front()->Owner(), &box->Owner());
      lines.push_back(copy.GetComponent<engine::RectTransform>());
    }
    engine::RectTransform* line = lines[static_cast<std::size_t>(i)];
    line->Owner().SetActive(true);
    float share = static_cast<float>(i) / static_cast<float>(n);
    glm::vec2 at =
        vertical ? glm::vec2(0, area.min.y + area.size.y * share) : glm::vec2(area.min.x + area.size.x * share, 0);
    line->SetAnchoredPosition(at);
    if (i == next && cursor) cursor->SetAnchoredPosition(at);
  }
  if (next == -1 && cursor) {
    cursor->SetAnchoredPosition(vertical ? glm::vec2(0, area.min.y + area.size.y)
                                         : glm::vec2(area.min.x + area.size.x, 0));
  }
}

void UIUserProgress::SetRange(engine::ProgressBar& indicator, BarRange& band, Range range, float value) {
  band.max = range.max;
  band.min = range.min;
  MoveTo(indicator, band, value, true);
}

void UIUserProgress::MoveTo(engine::ProgressBar& indicator, const BarRange& band, float value, bool animated) {
  float span = band.max - band.min;
  float share = span > 0 ? std::clamp((value - band.min) / span, 0.f, 1.f) : (value >= band.max ? 1.f : 0.f);
  if (animated && animDuration > 0) {
    indicator.MoveOver(share, animDuration);
  } else {
    indicator.SetValue(share);
  }
}

int UIUserProgress::Points() const { return progressGroup ? StatOf(progressGroup->progressId) : 0; }

bool UIUserProgress::FillsVertically() const {
  engine::ProgressFill* fill = targetImage.Get();
  engine::Image* image = fill ? (fill->image ? fill->image.Get() : fill->GetComponent<engine::Image>()) : nullptr;
  return image && image->fillMethod == engine::FillMethod::Vertical;
}

}  // namespace orvix

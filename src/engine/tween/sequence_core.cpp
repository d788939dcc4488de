#include "engine/tween/sequence_core.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"

namespace engine {

void SequenceCore::AddStep(float at, TweenId step, bool join) {
  TweenCore* core = Tweens::Get().Find(step);
  // A tween of an object that was already dead comes back empty; the sequence simply goes without it.
  if (!core) return;
  if (core->nested || core->started) {
    LogWarning("a tween that already plays cannot become a step of a sequence");
    return;
  }
  if (core->speedBased) {
    LogWarning("a speed-based tween has no length until it starts; in a sequence its speed is taken as seconds");
    core->speedBased = false;
  }
  if (core->loops < 0) {
    LogWarning("an endless tween in a sequence plays once");
    core->loops = 1;
  }
  core->nested = true;
  core->autoKill = false;
  if (join) at = lastStart_;
  lastStart_ = at;
  float length = core->FullDuration();
  items_.push_back({at, length, step, nullptr, false});
  duration = std::max(duration, at + length);
}

void SequenceCore::AddCallback(float at, std::function<void()> call) {
  items_.push_back({at, 0, {}, std::move(call), false});
  duration = std::max(duration, at);
}

bool SequenceCore::Apply(float eased, int loopIndex, bool continuous) {
  float to = eased * duration;
  if (!continuous) RewindItems();
  if (to >= cursor_) return SweepForward(to, loopIndex);
  SweepBackward(to);
  return true;
}

// Stops at every time something begins, ends or calls back, so that each step sees the world as the steps before it
// left it, and a callback that pauses the sequence leaves everything after it untouched.
bool SequenceCore::SweepForward(float to, int loopIndex) {
  std::vector<float> stops{to};
  auto addStop = [this, to, &stops](float time) {
    if (time > cursor_ && time < to) stops.push_back(time);
  };
  for (const Item& item : items_) {
    addStop(item.at);
    if (!item.call) addStop(item.at + item.length);
  }
  std::sort(stops.begin(), stops.end());
  stops.erase(std::unique(stops.begin(), stops.end()), stops.end());

  Tweens& tweens = Tweens::Get();
  for (float stop : stops) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      Item& item = items_[i];
      if (item.at > stop) continue;
      if (item.call) {
        if (item.fired) continue;
        item.fired = true;
        Call(item.call, "sequence callback");
      } else if (TweenCore* step = tweens.Find(item.step)) {
        float local = std::min(stop - item.at, item.length);
        if (!step->started || local != step->position) step->GoTo(local);
      }
      if (Interrupted()) {
        cursor_ = stop;
        position = delay + duration * static_cast<float>(loopIndex) + stop;
        return false;
      }
    }
  }
  cursor_ = to;
  return true;
}

void SequenceCore::SweepBackward(float to) {
  Tweens& tweens = Tweens::Get();
  for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
    if (item->call) {
      if (item->at > to) item->fired = false;
      continue;
    }
    TweenCore* step = tweens.Find(item->step);
    if (!step || !step->started) continue;
    float local = std::clamp(to - item->at, 0.f, item->length);
    if (local != step->position) step->GoTo(local);
  }
  cursor_ = to;
}

void SequenceCore::RewindItems() {
  Tweens& tweens = Tweens::Get();
  // Backwards, so that where several steps move one value the earliest step's start wins.
  for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
    item->fired = false;
    if (TweenCore* step = item->call ? nullptr : tweens.Find(item->step)) step->RewindToStart();
  }
  cursor_ = 0;
}

void SequenceCore::Rewound() { RewindItems(); }

void SequenceCore::Killed(bool callBack) {
  Tweens& tweens = Tweens::Get();
  for (const Item& item : items_) {
    if (TweenCore* step = item.call ? nullptr : tweens.Find(item.step)) step->KillNow(callBack);
  }
}

}  // namespace engine

/*
 * Launches a burst of small suns for each match from a pool that grows on demand. Start publishes
 * the instance, collects the flyers under the owner and reports those with too few frames; Match
 * then starts free flyers first and creates what is lacking. Flyers switch themselves off, which
 * makes them available to a later burst.
 */
#include "game/level/effects/ui_sun_butterfly_effect_pool.h"

#include <algorithm>

#include "engine/core/field_codec.h"
#include "engine/core/process_reset.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "game/level/effects/effect_pool.h"
#include "game/level/effects/ui_sun_butterfly_effect.h"

namespace game {

namespace {

engine::Handle<UISunButterflyEffectPool>& Instance() {
  static engine::ProcessState<engine::Handle<UISunButterflyEffectPool>> instance;
  return instance.Get();
}

}  // namespace

void UISunButterflyEffectPool::Reflect(engine::TypeInfo<UISunButterflyEffectPool>& type) {
  type.Base<engine::Component>().Field("template", &UISunButterflyEffectPool::template_);
}

UISunButterflyEffectPool* UISunButterflyEffectPool::Ins() { return Instance().Get(); }

void UISunButterflyEffectPool::Start() {
  Instance() = engine::Handle<UISunButterflyEffectPool>(*this);
  lsSunButterfly = CollectPool<UISunButterflyEffect>(Owner());
  ReportShortFrames();
}

// Gathers the template and the pooled flyers without duplicates, as the template may itself be
// among the collected ones and would otherwise be reported twice. It runs after CollectPool,
// because it reads the list filled there.
void UISunButterflyEffectPool::ReportShortFrames() {
  std::vector<const UISunButterflyEffect*> flyers;
  if (template_) flyers.push_back(template_.Get());
  for (const engine::Handle<UISunButterflyEffect>& flyer : lsSunButterfly) {
    if (flyer && std::ranges::find(flyers, flyer.Get()) == flyers.end()) flyers.push_back(flyer.Get());
  }
  for (const UISunButterflyEffect* flyer : flyers) {
    if (flyer->sprites.size() < 3) ReportEffectContent(flyer->Owner(), "sprites holds fewer than three frames");
  }
}

// Leaves the slot alone if a pool started later has taken it over.
void UISunButterflyEffectPool::OnDestroy() {
  if (Instance().Get() == this) Instance() = nullptr;
}

UISunButterflyEffect* UISunButterflyEffectPool::CreateNewSunButterfly() {
  return GrowPool(template_, Owner(), lsSunButterfly, contentReported_);
}

void UISunButterflyEffectPool::Match(glm::vec2 pos) {
  // The upper bound is left out, so the count runs from 7 to 10.
  const int count = engine::random::Range(7, 11);
  // Taken before the loop, so flyers launched or created in this burst are not picked again. The
  // list holds pointers to the flyers themselves, so growing lsSunButterfly does not disturb it.
  const std::vector<UISunButterflyEffect*> free = FreeElements(lsSunButterfly);
  for (int i = 0; i < count; ++i) {
    const auto index = static_cast<std::size_t>(i);
    // With 4 free flyers and a count of 9, indexes 0 to 3 are reused and 4 to 8 are created.
    UISunButterflyEffect* flyer = index < free.size() ? free[index] : CreateNewSunButterfly();
    // Creation yields null without a template; the burst is then just smaller.
    if (flyer) flyer->PerformEffect(pos);
  }
}

}  // namespace game

/*
 * Launches two or three butterflies of one randomly chosen frame set for each match. Start
 * publishes the instance and collects the flyers already under the owner; Match reuses the free
 * ones and grows the pool for the rest. A flyer comes back by switching itself off, so nothing
 * here has to return it.
 */
#include "game/level/effects/ui_butterfly_effect_pool.h"

#include "engine/core/field_codec.h"
#include "engine/core/process_reset.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "game/level/effects/effect_pool.h"
#include "game/level/effects/ui_butterfly_effect.h"

namespace game {

namespace {

engine::Handle<UIButterflyEffectPool>& Instance() {
  static engine::ProcessState<engine::Handle<UIButterflyEffectPool>> instance;
  return instance.Get();
}

}  // namespace

void UIButterflyEffectPool::Reflect(engine::TypeInfo<UIButterflyEffectPool>& type) {
  type.Base<engine::Component>()
      .Field("template", &UIButterflyEffectPool::template_)
      .Field("butterflys", &UIButterflyEffectPool::butterflys);
}

UIButterflyEffectPool* UIButterflyEffectPool::Ins() { return Instance().Get(); }

void UIButterflyEffectPool::Start() {
  Instance() = engine::Handle<UIButterflyEffectPool>(*this);
  lsButterfly = CollectPool<UIButterflyEffect>(Owner());
  if (butterflys.empty()) ReportEffectContent(Owner(), "butterflys holds no frame set");
}

void UIButterflyEffectPool::OnDestroy() {
  if (Instance().Get() == this) Instance() = nullptr;
}

UIButterflyEffect* UIButterflyEffectPool::CreateNewButterfly() {
  return GrowPool(template_, Owner(), lsButterfly, contentReported_);
}

void UIButterflyEffectPool::Match(glm::vec2 pos) {
  if (butterflys.empty()) return;
  // The integer Range leaves out its upper bound, so this gives 2 or 3, and the index pick below
  // stays inside the list.
  const int count = engine::random::Range(2, 4);
  // Listed once, before any launch; each start call then uses its own index, so no flyer is
  // launched twice. With one free flyer and a count of 3, index 0 is reused and 1 and 2 are
  // created.
  const std::vector<UIButterflyEffect*> free = FreeElements(lsButterfly);
  const ButterflySprite frames =
      butterflys[static_cast<std::size_t>(engine::random::Range(0, static_cast<int>(butterflys.size())))];
  auto start = [&](std::size_t index, float rotZ) {
    UIButterflyEffect* flyer = index < free.size() ? free[index] : CreateNewButterfly();
    if (flyer) flyer->PerformEffect(pos, rotZ, frames);
  };
  // The first two turn to opposite sides and the optional third starts near the middle.
  start(0, engine::random::Range(15.f, 45.f));
  start(1, engine::random::Range(-45.f, -15.f));
  if (count == 3) start(2, engine::random::Range(-15.f, 15.f));
}

}  // namespace game

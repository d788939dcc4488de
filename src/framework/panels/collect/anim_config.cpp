/*
 * Holds the part of a collect animation that its subclasses share: preparing the count, making
 * units, flying them and reporting arrivals. Each Collect makes a new shared counter and
 * CreateUnit ties units to it, so Arrive credits the collect a unit came from even after a later
 * one has begun. Tween callbacks hold handles and check them first, since the component or the
 * unit may be gone by then.
 */
#include "framework/panels/collect/anim_config.h"

#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "engine/core/field_codec.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "framework/startup/pool/pool_system.h"

namespace orvix {

void AnimConfig::Reflect(engine::TypeInfo<AnimConfig>& type) {
  type.Base<engine::Component>()
      .Field("maxUnit", &AnimConfig::maxUnit)
      .Field("cachePoint", &AnimConfig::cachePoint)
      .Field("target", &AnimConfig::target)
      .Field("bumpTarget", &AnimConfig::bumpTarget)
      .Field("bumpDuration", &AnimConfig::bumpDuration)
      .Field("bumpValue", &AnimConfig::bumpValue)
      .Field("bumpEase", &AnimConfig::bumpEase);
}

void AnimConfig::Start() {
  if (cachePoint) GeneratePoints();
  // The scale at rest, which Bump starts from and returns to.
  if (target) targetScale = target->LocalScale();
}

void AnimConfig::Collect(std::int64_t amount) {
  // Points are made anew for each collect unless caching is on and some exist already.
  if (!cachePoint || points_.empty()) GeneratePoints();
  count = 0;
  // With maxUnit 10, an amount of 250 gives 10 units, 3 gives 3 and -4 gives 0. The std::min keeps
  // the lower bound from passing the upper one when maxUnit is negative, which std::clamp does not
  // allow.
  SetMaxUnit(static_cast<int>(std::clamp<std::int64_t>(amount, std::min(0, maxUnit), maxUnit)));
  current_ = std::make_shared<CollectCount>(CollectCount{++lastCollect_, 0, maxUnit_});
}

engine::SceneObject* AnimConfig::CreateUnit() {
  engine::SceneObject* unit = Template ? PoolSystem::RequireObject(*Template) : CreateImageUnit();
  if (unit && current_) unitCollects_[engine::Handle<engine::SceneObject>(unit)] = current_;
  return unit;
}

engine::SceneObject* AnimConfig::CreateImageUnit() {
  // The template is built once and kept inactive; the pool is asked for units made from it.
  if (!imageTemplate) {
    engine::SceneObject& templateObject = Owner().AddChild("UnitImage");
    templateObject.AddComponent<engine::RectTransform>();
    engine::Image& image = templateObject.AddComponent<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    templateObject.SetActive(false);
    imageTemplate = &image;
  }
  engine::Image* image = PoolSystem::RequireObject(*imageTemplate);
  if (!image) return nullptr;
  image->SetSprite(Icon.name);
  image->SetNativeSize();
  return &image->Owner();
}

engine::SceneObject* AnimConfig::SpawnUnit(float scale) {
  engine::SceneObject* unit = CreateUnit();
  if (!unit) return nullptr;
  unit->SetParent(&Owner(), false);
  unit->SetLocalPosition(glm::vec3(0));
  unit->SetLocalScale(glm::vec3(scale));
  return unit;
}

void AnimConfig::FlyToTarget(engine::SceneObject& unit, float duration) {
  if (!target) return;
  engine::Handle<AnimConfig> self(this);
  engine::Handle<engine::SceneObject> flying(unit);
  engine::tween::Move(flying, target->Position(), duration).SetEase(engine::Ease::InSine).OnComplete([self, flying] {
    if (self && flying) self->Arrive(*flying);
  });
}

void AnimConfig::Arrive(engine::SceneObject& unit) {
  engine::Handle<engine::SceneObject> key(unit);
  // A unit with no entry, such as one not made by CreateUnit, counts to the collect started last.
  std::shared_ptr<CollectCount> collect = current_;
  if (auto found = unitCollects_.find(key); found != unitCollects_.end()) {
    collect = found->second;
    unitCollects_.erase(found);
  }
  unit.SetActive(false);
  if (!collect) return;
  ++collect->count;
  if (collect == current_) count = collect->count;
  // Set before the event is raised, so that listeners can read ArrivingCollect().
  arrivingCollect_ = collect->collect;
  const float percent = static_cast<float>(collect->count) / static_cast<float>(collect->maxUnit);
  onAnimDone.Raise(collect->count, percent);
  if (bumpTarget) Bump();
}

void AnimConfig::Bump() {
  if (!target) return;
  // Stops a bump still running and restores the scale at rest, so quick arrivals do not add up.
  // From 1 with a bump of 0.2, the target grows to 1.2 and then returns.
  engine::tween::Kill(*target);
  target->SetLocalScale(targetScale);
  engine::Handle<AnimConfig> self(this);
  engine::tween::Scale(target, targetScale + bumpValue, bumpDuration).SetEase(bumpEase).OnComplete([self] {
    if (self && self->target) {
      engine::tween::Scale(self->target, self->targetScale, self->bumpDuration).SetEase(self->bumpEase);
    }
  });
}

}  // namespace orvix

#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/sprite_info.h"
#include "engine/core/event.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"

namespace orvix {

// The flight of one collect: up to maxUnit icons spawned beside the flight, moved apart, then flown to the target
// one by one. Every arrival is reported with the arrivals and the share of its own collect, so a collect started
// while another is still in the air counts apart from it. Units are pooled copies of the request's template, or of
// a plain image of its icon.
class AnimConfig : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<AnimConfig>& type);

  void Start() override;
  virtual void GeneratePoints() = 0;
  // Prepares a collect of that amount; subclasses call this first and then spawn MaxUnit() units.
  virtual void Collect(std::int64_t amount);

  // Flies a spawned unit to where the target is now; on arrival the unit is switched off and reported.
  void FlyToTarget(engine::SceneObject& unit, float duration);
  // An active pooled unit, counted to the collect started last.
  engine::SceneObject* CreateUnit();

  // The number given to the collect started last, and, while an arrival is reported, to that arrival's collect.
  int LastCollect() const { return lastCollect_; }
  int ArrivingCollect() const { return arrivingCollect_; }

  const std::vector<glm::vec3>& Points() const { return points_; }
  void SetPoints(std::vector<glm::vec3> points) { points_ = std::move(points); }
  int MaxUnit() const { return maxUnit_; }
  void SetMaxUnit(int units) { maxUnit_ = units; }

  int maxUnit = 10;
  bool cachePoint = false;
  engine::Handle<engine::SceneObject> target;
  bool bumpTarget = false;
  float bumpDuration = 0.2f;
  glm::vec3 bumpValue{0.2f, 0.2f, 0.2f};
  engine::Ease bumpEase = engine::Ease::OutBounce;
  // Arrivals of the collect started last.
  int count = 0;
  engine::SpriteName Icon;
  engine::Handle<engine::SceneObject> Template;
  glm::vec3 targetScale{1, 1, 1};
  engine::Handle<engine::Image> imageTemplate;
  // Each arrival, with the arrivals of its collect and their share of the collect's units.
  engine::Event<int, float> onAnimDone;

 protected:
  // Makes a unit, puts it at the flight's origin under the flight, at that scale.
  engine::SceneObject* SpawnUnit(float scale);
  std::vector<glm::vec3> points_;

 private:
  struct CollectCount {
    int collect = 0;
    int count = 0;
    int maxUnit = 0;
  };

  engine::SceneObject* CreateImageUnit();
  void Arrive(engine::SceneObject& unit);
  void Bump();

  int maxUnit_ = 0;
  int lastCollect_ = 0;
  int arrivingCollect_ = 0;
  std::shared_ptr<CollectCount> current_;
  std::unordered_map<engine::Handle<engine::SceneObject>, std::shared_ptr<CollectCount>> unitCollects_;
};

}  // namespace orvix

#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace game {

class UISunButterflyEffect;

// Seven to ten small suns rise from each match.
class UISunButterflyEffectPool : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UISunButterflyEffectPool>& type);
  static UISunButterflyEffectPool* Ins();

  void Start() override;
  void OnDestroy() override;

  // pos in screen pixels.
  void Match(glm::vec2 pos);
  // A new flyer in the pool, or null without a template.
  UISunButterflyEffect* CreateNewSunButterfly();
  int PoolSize() const { return static_cast<int>(lsSunButterfly.size()); }

  engine::Handle<UISunButterflyEffect> template_;

 private:
  void ReportShortFrames();

  std::vector<engine::Handle<UISunButterflyEffect>> lsSunButterfly;
  bool contentReported_ = false;
};

}  // namespace game

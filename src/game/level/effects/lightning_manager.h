#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace engine {
class LineRenderer;
class SceneObject;
}  // namespace engine

namespace game {

// Flickering bolts from the hint button to the objects a hint takes, one line from a pool for each.
class LightningManager : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<LightningManager>& type);
  static LightningManager* Ins();

  void Start() override;
  void OnDestroy() override;

  // des in screen pixels, with a depth.
  void PerformLightning(glm::vec3 des, float duration, float waitHide);
  // Jittered by up to randomnessOffset world units, in the units the bolt is drawn in.
  glm::vec3 GetMiddleWithRandomness(glm::vec3 point1, glm::vec3 point2) const;
  float Jitter() const { return jitter_; }
  // A new bolt in the pool, or null without a template.
  engine::LineRenderer* CreateNewLightning();
  int PoolSize() const { return static_cast<int>(lsLightning.size()); }

  engine::Handle<engine::SceneObject> hintButton;
  engine::Handle<engine::LineRenderer> template_;

 private:
  engine::LineRenderer* TakeLine();
  glm::vec3 ScreenToWorld(glm::vec3 screen) const;
  float CanvasJitter() const;

  std::vector<engine::Handle<engine::LineRenderer>> lsLightning;
  float randomnessOffset = 0.2f;
  float jitter_ = randomnessOffset;
  bool contentReported_ = false;
};

}  // namespace game

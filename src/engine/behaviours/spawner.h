#pragma once

#include <string>
#include <vector>

#include "engine/canvas/sprite_info.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace engine {

// Pours copies of a template into the scene from its object, a few a frame, each pushed along `velocity` with a
// little spread and given one of the pictures at random (on its mesh renderer's two faces).
class Spawner : public Component {
 public:
  static void Reflect(TypeInfo<Spawner>& type);

  void Start() override;
  const std::string& TemplateName() const { return templateName; }
  // A name that no template file has is a load error.
  void SetTemplateName(std::string name);
  // Pours again, as many as `count`, under `container` (or beside the spawner).
  void Pour();
  int Spawned() const { return spawned_; }

  std::string templateName;
  Handle<SceneObject> container;
  int count = 100;
  float perSecond = 50;
  glm::vec3 spread{0.3f, 0, 0.3f};
  glm::vec3 velocity{0, -15, 0};
  std::vector<SpriteName> pictures;
  bool pourOnStart = true;

 private:
  Routine PourRoutine(int total);
  void SpawnOne();

  int spawned_ = 0;
};

}  // namespace engine

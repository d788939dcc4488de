#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace game {

// Flies star pictures from a match to the level's star counter; each arrival adds its share of the match's stars
// to the level's score, and the last flight's end lets a won level finish.
class UIObjectFlyingAnimation : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<UIObjectFlyingAnimation>& type);

  void Start() override;

  void AnimateStar(glm::vec3 startPos, glm::vec3 endPos, int amount);
  int PoolSize() const { return static_cast<int>(pooledObjects.size()); }
  int FreeCopies() const;

  engine::Handle<engine::SceneObject> objectTemplate;
  engine::Handle<engine::SceneObject> container;
  engine::Handle<engine::SceneObject> targetIcon;
  engine::Handle<engine::SceneObject> curvePoint;

  // What one flight counts; every flight has its own.
  struct Flight {
    int starAnimCount = 0;
    int starAdd = 0;
    int starRemain = 0;
    int starAnimAmount = 0;
    int amount = 0;
    int levelRun = 0;
    glm::vec3 start{0};
    std::vector<glm::vec3> path;
  };

 private:
  void MakeCopies(int count);
  engine::SceneObject* FreeCopy() const;
  engine::Routine Fly(std::shared_ptr<Flight> flight);
  void Arrive(engine::SceneObject& copy, Flight& flight);

  glm::vec3 startPos{0};
  int starAnimAmount = 0;
  int amount = 0;
  std::vector<glm::vec3> pathArr;
  std::vector<engine::Handle<engine::SceneObject>> pooledObjects;
  int amountToPool = 15;
};

}  // namespace game

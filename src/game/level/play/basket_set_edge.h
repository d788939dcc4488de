#pragma once

#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace engine {
class SceneCamera;
class SceneObject;
}  // namespace engine

namespace game {

// The basket's inner edges; shortly after it is made they move to the points the screen layout placed, so the
// basket fits the screen.
class BasketSetEdge : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<BasketSetEdge>& type);
  static BasketSetEdge* Ins();

  void OnCreate() override;
  void OnDestroy() override;
  // Moves the edges onto the layout's points.
  void SetEdges();

  engine::Handle<engine::SceneObject> topEdge;
  engine::Handle<engine::SceneObject> leftEdge;
  engine::Handle<engine::SceneObject> rightEdge;
  engine::Handle<engine::SceneObject> botEdge;
  engine::Handle<engine::SceneObject> topPoint;
  engine::Handle<engine::SceneObject> leftPoint;
  engine::Handle<engine::SceneObject> rightPoint;
  engine::Handle<engine::SceneObject> botPoint;
  engine::Handle<engine::SceneCamera> mainCamera;
  engine::Handle<engine::SceneObject> topScreen;
  engine::Handle<engine::SceneObject> leftScreen;
  engine::Handle<engine::SceneObject> rightScreen;
  engine::Handle<engine::SceneObject> botScreen;
};

}  // namespace game

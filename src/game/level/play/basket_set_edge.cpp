/*
 * Fits the basket's edges to points placed by the screen layout. OnCreate registers the component
 * as the shared instance and schedules SetEdges half a second later in real time. SetEdges then
 * copies one coordinate per edge, so height and the other horizontal coordinate keep their scene
 * values.
 */
#include "game/level/play/basket_set_edge.h"

#include "engine/core/process_reset.h"
#include "engine/scene/scene_object.h"
#include "engine/scene_render/scene_camera.h"
#include "engine/tween/value_tweens.h"

namespace game {

namespace {

// Built on first use, so it does not depend on the order in which files initialize their statics.
engine::Handle<BasketSetEdge>& Instance() {
  static engine::ProcessState<engine::Handle<BasketSetEdge>> instance;
  return instance.Get();
}

}  // namespace

void BasketSetEdge::Reflect(engine::TypeInfo<BasketSetEdge>& type) {
  type.Base<engine::Component>()
      .Field("topEdge", &BasketSetEdge::topEdge)
      .Field("leftEdge", &BasketSetEdge::leftEdge)
      .Field("rightEdge", &BasketSetEdge::rightEdge)
      .Field("botEdge", &BasketSetEdge::botEdge)
      .Field("topPoint", &BasketSetEdge::topPoint)
      .Field("leftPoint", &BasketSetEdge::leftPoint)
      .Field("rightPoint", &BasketSetEdge::rightPoint)
      .Field("botPoint", &BasketSetEdge::botPoint)
      .Field("mainCamera", &BasketSetEdge::mainCamera)
      .Field("topScreen", &BasketSetEdge::topScreen)
      .Field("leftScreen", &BasketSetEdge::leftScreen)
      .Field("rightScreen", &BasketSetEdge::rightScreen)
      .Field("botScreen", &BasketSetEdge::botScreen);
}

BasketSetEdge* BasketSetEdge::Ins() { return Instance().Get(); }

void BasketSetEdge::OnCreate() {
  Instance() = engine::Handle<BasketSetEdge>(*this);
  // The layout places its points during the first frames.
  engine::Handle<BasketSetEdge> self(*this);
  engine::tween::DelayedCall(0.5f,
                             [self] {
                               // The component may be destroyed during the delay, so the captured
                               // handle is tested before use.
                               if (self) self->SetEdges();
                             })
      .InRealTime()
      .SetTarget(*this);
}

void BasketSetEdge::OnDestroy() {
  // A newer component may have registered itself since; its entry must survive this one's
  // destruction.
  if (Instance().Get() == this) Instance() = nullptr;
}

void BasketSetEdge::SetEdges() {
  // An edge at (1, 2, 3) with its point at z 7 moves to (1, 2, 7). A missing edge or point skips
  // just that pair.
  auto takeZ = [](const engine::Handle<engine::SceneObject>& edge, const engine::Handle<engine::SceneObject>& point) {
    if (!edge || !point) return;
    const glm::vec3 at = edge->Position();
    edge->SetPosition({at.x, at.y, point->Position().z});
  };
  auto takeX = [](const engine::Handle<engine::SceneObject>& edge, const engine::Handle<engine::SceneObject>& point) {
    if (!edge || !point) return;
    const glm::vec3 at = edge->Position();
    edge->SetPosition({point->Position().x, at.y, at.z});
  };
  takeZ(topEdge, topPoint);
  takeZ(botEdge, botPoint);
  takeX(leftEdge, leftPoint);
  takeX(rightEdge, rightPoint);
}

}  // namespace game

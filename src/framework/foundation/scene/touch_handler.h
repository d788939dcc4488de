#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace engine {
class SceneCamera;
}

namespace orvix {

// Turns the first finger into press, move, release and click events on one 3D object. A press must start on the
// target (unless freeTouch); the finger is then followed on the target's own surface, or on the touch plane that
// each press moves under the touch point. A press that never moved is also a click.
class TouchHandler : public engine::Component {
 public:
  // One event's points; the release and the click share one.
  struct TouchData {
    glm::vec2 touchPoint{0.f};  // window pixels
    glm::vec3 position{0.f};
    // position minus the handler's touchPosition before the event, times sensitive; zero for a press.
    glm::vec3 deltaTranslation{0.f};
    engine::Ray ray;
  };
  using TouchEvent = engine::Event<const TouchData&>;

  static void Reflect(engine::TypeInfo<TouchHandler>& type);

  // Whether the pointer is over a canvas control that takes taps, which touches leave alone.
  static bool IsPointerOverSceneUI();

  bool Drag() const { return drag_; }
  void SetDrag(bool drag) { drag_ = drag; }
  // The camera named by `camera` when the main one is not wanted, else the main one; found once and kept.
  engine::SceneCamera* GetCamera();

  void Update() override;

  bool freeTouch = false;
  float sensitive = 1;
  engine::Handle<engine::SceneObject> target;
  bool usePlane = false;
  bool useMainCamera = true;
  std::string camera;
  engine::WiredEvent<> clickEvent;
  bool ignorePointerOverUI = false;
  TouchEvent onTouchBegan;
  TouchEvent onTouchMoved;
  TouchEvent onTouchEnded;
  TouchEvent onClick;
  bool isTouched = false;
  glm::vec3 touchPosition{0.f};
  glm::vec2 touchPoint{0.f};

 private:
  void Press(glm::vec2 point);
  void Move(glm::vec2 point);
  void Release(glm::vec2 point);
  std::optional<engine::Ray> RayThrough(glm::vec2 point);
  // The object the press is tested on, and the one followed later when there is no plane.
  engine::SceneObject& TouchedObject() const;
  // Where the ray meets the plane or the touched object within reach.
  std::optional<glm::vec3> FollowedHit(const engine::Ray& ray, float reach) const;
  TouchData FollowData(glm::vec2 point, const engine::Ray& ray, glm::vec3 hit) const;

  bool drag_ = false;
  engine::Handle<engine::SceneCamera> camera_;
};

}  // namespace orvix

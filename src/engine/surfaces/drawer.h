#pragma once

#include <glm/glm.hpp>

#include "engine/surfaces/edge_slide.h"
#include "engine/surfaces/surface.h"

namespace engine {

// A named panel that lives in a scene and slides in from an edge of its canvas, in real time. Drawers are found by
// their object's name (see Drawers). A drawer authored active counts as shown and raises its show phases when it
// starts; a hidden drawer is deactivated.
class Drawer : public Surface {
 public:
  static void Reflect(TypeInfo<Drawer>& type);

  SurfaceEdge edge = SurfaceEdge::Right;
  float seconds = 0.3f;
  // What slides; the drawer's own object when unset. It needs a RectTransform, or the drawer shows and hides at once.
  Handle<SceneObject> panel;

  void Show(bool instant = false);
  void Hide(bool instant = false);

  void OnCreate() override;
  void Start() override;

 protected:
  void AnimateShow(bool instant, std::function<void()> done) override;
  void AnimateHide(bool instant, std::function<void()> done) override;
  void AfterHidden() override;

 private:
  void ShowAnimated() { Show(false); }
  void ShowInstantly() { Show(true); }
  void HideAnimated() { Hide(false); }
  void HideInstantly() { Hide(true); }
  RectTransform* Sliding() const;

  glm::vec2 rest_{0, 0};
  Tween slide_;
  bool opening_ = false;
  bool slideFromEdge_ = false;
  bool announceAtStart_ = false;
};

}  // namespace engine

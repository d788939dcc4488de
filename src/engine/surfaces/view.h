#pragma once

#include <glm/glm.hpp>

#include "engine/surfaces/edge_slide.h"
#include "engine/surfaces/surface.h"
#include "engine/tween/tween.h"

namespace engine {

class RectTransform;

// How a view comes and goes: at once, fading, or sliding in from and out to its edge of the canvas.
enum class ViewAnimation { None, Fade, Slide };

// A named full-screen surface of a scene: the home screen, the loading screen, the level. Views are found by their
// object's name; at most one is current (see Views). A view authored active counts as shown and raises its show
// phases when it starts; a hidden view is deactivated. Animations run in real time.
class View : public Surface {
 public:
  static void Reflect(TypeInfo<View>& type);

  ViewAnimation animation = ViewAnimation::Fade;
  SurfaceEdge edge = SurfaceEdge::Right;
  float seconds = 0.25f;

  // Activates the view, hides the current one and makes this the current one, and shows it.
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
  // The rectangle that slides, or null when the view does not slide this time.
  RectTransform* Sliding(bool instant) const;
  bool Fades(bool instant) const { return !instant && animation == ViewAnimation::Fade && seconds > 0; }

  Tween tween_;
  glm::vec2 rest_{0, 0};
  bool opening_ = false;
  bool fromHidden_ = false;
  bool announceAtStart_ = false;
};

}  // namespace engine

#pragma once

#include "engine/surfaces/surface.h"
#include "engine/tween/tween.h"

namespace engine {

enum class ViewAnimation { None, Fade };

// A named full-screen surface of a scene: the home screen, the loading screen, the level. Views are found by their
// object's name; at most one is current (see Views). A view authored active counts as shown and raises its show
// phases when it starts; a hidden view is deactivated. Animations run in real time.
class View : public Surface {
 public:
  static void Reflect(TypeInfo<View>& type);

  ViewAnimation animation = ViewAnimation::Fade;
  float seconds = 0.25f;

  // Activates the view, makes it the current one and shows it.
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
  bool Fades(bool instant) const { return !instant && animation == ViewAnimation::Fade && seconds > 0; }

  Tween fade_;
  bool opening_ = false;
  bool fadeFromZero_ = false;
  bool announceAtStart_ = false;
};

}  // namespace engine

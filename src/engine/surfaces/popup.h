#pragma once

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/surfaces/surface.h"
#include "engine/tween/tween.h"

namespace engine {

enum class PopupShowMode {
  Queued,     // joins the popup queue and shows once those before it have hidden
  Immediate,  // shows at once, over everything, and never counts in the queue
};

// A popup: a fresh instance of a registered template (see Popups), shown once and destroyed after it has hidden.
// Show only records the request: the popup begins showing in its first update, once every component of its tree
// has started, so that the caller can set its fields first. It stays unseen and takes no taps until its show-start, and
// takes none again from its hide-start (through a canvas group on its object). Its object fills the canvas, with a
// dimmed backdrop behind the panel that keeps taps from what lies beneath. By default the panel scales up from 0.8 with
// a back ease while the popup fades in, and scales to 0.85 while it fades out, in real time.
class Popup : public Surface {
 public:
  static void Reflect(TypeInfo<Popup>& type);

  // The content container that scales; when unset, a child named "Panel", else the popup's own object.
  Handle<SceneObject> panel;
  float showSeconds = 0.25f;
  float hideSeconds = 0.15f;
  // Hides by itself this many seconds of real time after its show has finished; 0 or less never.
  float autoHideSeconds = 0;
  // The backdrop made when the template has no child named "Backdrop"; a transparent colour makes none.
  Color backdropColor{0, 0, 0, 0.6f};

  // Once per popup; later calls are ignored.
  void Show(PopupShowMode mode = PopupShowMode::Queued, bool instant = false);
  // A popup that is still waiting to show is dropped, and raises both hide phases at once.
  void Hide(bool instant = false);
  // Hides this long after the show has finished, or from now when it already has.
  void SetAutoHide(float seconds);

  bool IsShowRequested() const { return requested_; }
  bool IsQueued() const { return requested_ && mode_ == PopupShowMode::Queued; }
  // From show-start until hide-start.
  bool TakesTaps() const { return takesTaps_; }
  SceneObject& Panel() const;
  SceneObject* Backdrop() const { return backdrop_.Get(); }

  // Popups run their show from these; a popup class hooks into the phases instead.
  void OnCreate() final;
  void Update() final;
  void OnDestroy() final;

 protected:
  void AnimateShow(bool instant, std::function<void()> done) override;
  void AnimateHide(bool instant, std::function<void()> done) override;
  void AfterShown() override;
  void AfterHidden() override;

 private:
  friend class Popups;

  void HideAnimated() { Hide(false); }
  void HideInstantly() { Hide(true); }
  // Begins the show once it has been asked for, the popup has had its first update and, when queued, it heads the
  // queue.
  void TryStartShowing();
  void RaiseOverOthers();
  void FillCanvas();
  void MakeBackdrop();
  void SetTakesTaps(bool takes);
  void KillTweens();
  void ScheduleAutoHide();

  PopupShowMode mode_ = PopupShowMode::Queued;
  bool instant_ = false;
  bool requested_ = false;
  bool settled_ = false;
  bool begun_ = false;
  bool dropped_ = false;
  bool takesTaps_ = false;
  glm::vec3 restScale_{1};
  Handle<SceneObject> backdrop_;
  Tween scale_;
  Tween fade_;
  Tween autoHide_;
};

}  // namespace engine

#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace engine {

enum class SurfaceState { Hidden, Showing, Shown, Hiding };

// Base of the named screens: views, popups and drawers. Each shows and hides in four phases, show-start,
// show-finish, hide-start and hide-finish, raised first as a virtual hook and then as a wired event. A show or hide
// that a later one overtakes never finishes, and a phase listener may itself start the next one.
class Surface : public Component {
 public:
  static void Reflect(TypeInfo<Surface>& type);

  WiredEvent<> onShowStart;
  WiredEvent<> onShowFinish;
  WiredEvent<> onHideStart;
  WiredEvent<> onHideFinish;

  SurfaceState State() const { return state_; }
  // On screen: from show-start until hide-finish.
  bool IsVisible() const { return state_ != SurfaceState::Hidden; }
  const std::string& Name() const;

 protected:
  virtual void OnShowStart() {}
  virtual void OnShowFinish() {}
  virtual void OnHideStart() {}
  virtual void OnHideFinish() {}

  // The animations. Each calls done once it is over, an instant one at once; the base has none.
  virtual void AnimateShow(bool instant, std::function<void()> done);
  virtual void AnimateHide(bool instant, std::function<void()> done);
  // After show-finish and after hide-finish, unless a listener of that phase started something else.
  virtual void AfterShown() {}
  virtual void AfterHidden() {}

  // Starts showing unless already showing or shown.
  void BeginShow(bool instant);
  // Starts hiding unless already hidden; an instant hide also cuts short a hide under way.
  void BeginHide(bool instant);
  // Both hide phases at once, for a surface that was never seen, so that whoever waits for its hide hears it.
  void HideUnseen();
  // For a surface that is on screen from the start, as a view authored active; AnnounceShown later raises its show
  // phases once.
  void MarkShown() { state_ = SurfaceState::Shown; }
  void AnnounceShown();

 private:
  void FinishShow();
  void FinishHide();
  void RaiseHideFinish();
  // A callback that finishes the current show or hide, and does nothing once another one has begun.
  std::function<void()> Finisher(void (Surface::*finish)());

  SurfaceState state_ = SurfaceState::Hidden;
  unsigned run_ = 0;
};

}  // namespace engine

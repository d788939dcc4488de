/*
 * Runs the show and hide state machine of a screen. BeginShow and BeginHide set the state, raise
 * the start phase and hand a finisher to the animation; the finisher settles the state, raises the
 * finish phase and calls AfterShown or AfterHidden. Each step takes a new number from run_ and
 * goes on after its listeners only if that number is still the latest, which is how a newer show
 * or hide takes over.
 */
#include "engine/surfaces/surface.h"

#include "engine/scene/scene_object.h"

namespace engine {

void Surface::Reflect(TypeInfo<Surface>& type) {
  type.Base<Component>()
      .Field("onShowStart", &Surface::onShowStart)
      .Field("onShowFinish", &Surface::onShowFinish)
      .Field("onHideStart", &Surface::onHideStart)
      .Field("onHideFinish", &Surface::onHideFinish);
}

const std::string& Surface::Name() const { return Owner().Name(); }

void Surface::AnimateShow(bool, std::function<void()> done) { done(); }

void Surface::AnimateHide(bool, std::function<void()> done) { done(); }

// The handle is tested in case the surface is gone, and the number in case another step has begun:
// a finisher made in run 4 does nothing once run_ is 5. Finishing advances run_ too, so a second
// call of the same finisher has no effect.
std::function<void()> Surface::Finisher(void (Surface::*finish)()) {
  Handle<Surface> self(this);
  unsigned run = run_;
  return [self, run, finish] {
    if (self && self->run_ == run) ((*self).*finish)();
  };
}

void Surface::BeginShow(bool instant) {
  if (state_ == SurfaceState::Showing || state_ == SurfaceState::Shown) return;
  state_ = SurfaceState::Showing;
  unsigned run = ++run_;
  OnShowStart();
  onShowStart.Raise();
  if (run == run_) AnimateShow(instant, Finisher(&Surface::FinishShow));
}

void Surface::FinishShow() {
  state_ = SurfaceState::Shown;
  unsigned run = ++run_;
  OnShowFinish();
  onShowFinish.Raise();
  if (run == run_) AfterShown();
}

void Surface::BeginHide(bool instant) {
  if (state_ == SurfaceState::Hidden) return;
  if (state_ == SurfaceState::Hiding) {
    if (!instant) return;
    // The new number disables the finisher of the running animation. Hide-start was already raised
    // for this hide, so only the animation is started over.
    ++run_;
    AnimateHide(true, Finisher(&Surface::FinishHide));
    return;
  }
  state_ = SurfaceState::Hiding;
  unsigned run = ++run_;
  OnHideStart();
  onHideStart.Raise();
  if (run == run_) AnimateHide(instant, Finisher(&Surface::FinishHide));
}

void Surface::FinishHide() {
  state_ = SurfaceState::Hidden;
  RaiseHideFinish();
}

void Surface::RaiseHideFinish() {
  unsigned run = ++run_;
  OnHideFinish();
  onHideFinish.Raise();
  if (run == run_ && state_ == SurfaceState::Hidden) AfterHidden();
}

// The state stays Hidden through both phases and no animation runs, so IsVisible() is false for
// the listeners.
void Surface::HideUnseen() {
  if (state_ != SurfaceState::Hidden) return;
  unsigned run = ++run_;
  OnHideStart();
  onHideStart.Raise();
  if (run == run_ && state_ == SurfaceState::Hidden) RaiseHideFinish();
}

void Surface::AnnounceShown() {
  if (state_ != SurfaceState::Shown) return;
  unsigned run = ++run_;
  OnShowStart();
  onShowStart.Raise();
  // A listener of show-start may have begun a hide, and then show-finish must not follow.
  if (run != run_) return;
  OnShowFinish();
  onShowFinish.Raise();
  if (run == run_) AfterShown();
}

}  // namespace engine

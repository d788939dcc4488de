/*
 * Shows and hides a full-screen view by activating its object, keeping the Views registry up to
 * date and playing a fade or a slide. Show and Hide deal with the registry and then enter the
 * phases of Surface, which calls back into AnimateShow, AnimateHide and AfterHidden. One tween
 * serves both directions, and rest_ holds the position that slides return to.
 */
#include "engine/surfaces/view.h"

#include "engine/canvas/rect_transform.h"
#include "engine/surfaces/views.h"
#include "engine/tween/object_alpha.h"

namespace engine {

void View::Reflect(TypeInfo<View>& type) {
  type.Base<Surface>()
      .Field("animation", &View::animation)
      .Field("edge", &View::edge)
      .Field("seconds", &View::seconds)
      .Method("Show", &View::ShowAnimated)
      .Method("ShowInstantly", &View::ShowInstantly)
      .Method("Hide", &View::HideAnimated)
      .Method("HideInstantly", &View::HideInstantly);
}

void View::OnCreate() {
  if (auto* rect = GetComponent<RectTransform>()) rest_ = rect->AnchoredPosition();
  // Activation by Show can run OnCreate, and Show then raises the phases itself. Otherwise the
  // view was authored active and is announced from Start.
  if (opening_) return;
  MarkShown();
  announceAtStart_ = true;
  Views::Offer(*this);
}

void View::Start() {
  if (!announceAtStart_) return;
  announceAtStart_ = false;
  AnnounceShown();
}

void View::Show(bool instant) {
  // At most one view is current: the one it takes over from goes.
  View* current = Views::Current();
  // The old view's Hide calls Views::Forget, so it comes before this view is made current.
  if (current && current != this) current->Hide(instant);
  Views::MakeCurrent(*this);
  // Read before BeginShow changes the state. A show that interrupts a hide then goes on from the
  // present alpha or position instead of jumping back to the start.
  fromHidden_ = State() == SurfaceState::Hidden;
  opening_ = true;
  Owner().SetActive(true);
  opening_ = false;
  BeginShow(instant);
}

void View::Hide(bool instant) {
  // A view hidden before its Start must not raise its show phases afterwards.
  announceAtStart_ = false;
  Views::Forget(*this);
  BeginHide(instant);
}

// Also null for a sliding view without a RectTransform; Fades is false for it too, so it switches
// at once.
RectTransform* View::Sliding(bool instant) const {
  if (instant || animation != ViewAnimation::Slide || seconds <= 0) return nullptr;
  return GetComponent<RectTransform>();
}

void View::AnimateShow(bool instant, std::function<void()> done) {
  tween_.Kill();
  if (RectTransform* rect = Sliding(instant)) {
    if (fromHidden_) rect->SetAnchoredPosition(PositionBeyondEdge(*rect, rest_, edge));
    tween_ = SlideTo(*rect, rest_, seconds, Ease::OutCubic).OnComplete(std::move(done));
    return;
  }
  if (!Fades(instant)) {
    // An earlier animation may have left the view transparent or beyond its edge, so both are put
    // right before it counts as shown.
    SetObjectAlpha(Owner(), 1);
    if (auto* rect = GetComponent<RectTransform>()) rect->SetAnchoredPosition(rest_);
    done();
    return;
  }
  if (fromHidden_) SetObjectAlpha(Owner(), 0);
  tween_ = tween::Fade(Handle<SceneObject>(&Owner()), 1, seconds).InRealTime().OnComplete(std::move(done));
}

void View::AnimateHide(bool instant, std::function<void()> done) {
  tween_.Kill();
  if (RectTransform* rect = Sliding(instant)) {
    tween_ = SlideTo(*rect, PositionBeyondEdge(*rect, rest_, edge), seconds, Ease::InCubic).OnComplete(std::move(done));
    return;
  }
  if (!Fades(instant)) {
    done();
    return;
  }
  tween_ = tween::Fade(Handle<SceneObject>(&Owner()), 0, seconds).InRealTime().OnComplete(std::move(done));
}

// Surface skips this call when a hide-finish listener has shown the view again, so that view stays
// active.
void View::AfterHidden() { Owner().SetActive(false); }

}  // namespace engine

/*
 * Slides a panel between its rest position and a point beyond a canvas edge, while the base
 * Surface keeps the show and hide state. Show activates the object before BeginShow, and
 * AfterHidden deactivates it. Both animations end by calling done, at once or when the tween
 * completes.
 */
#include "engine/surfaces/drawer.h"

#include "engine/canvas/rect_transform.h"

namespace engine {

void Drawer::Reflect(TypeInfo<Drawer>& type) {
  type.Base<Surface>()
      .Field("edge", &Drawer::edge)
      .Field("seconds", &Drawer::seconds)
      .Field("panel", &Drawer::panel)
      .Method("Show", &Drawer::ShowAnimated)
      .Method("ShowInstantly", &Drawer::ShowInstantly)
      .Method("Hide", &Drawer::HideAnimated)
      .Method("HideInstantly", &Drawer::HideInstantly);
}

RectTransform* Drawer::Sliding() const {
  SceneObject* object = panel.Get();
  return (object ? object : &Owner())->GetComponent<RectTransform>();
}

void Drawer::OnCreate() {
  if (RectTransform* rect = Sliding()) rest_ = rect->AnchoredPosition();
  // Set while Show activates the object: the drawer is then being opened, so it must not be marked
  // as already shown.
  if (opening_) return;
  MarkShown();
  announceAtStart_ = true;
}

void Drawer::Start() {
  if (!announceAtStart_) return;
  announceAtStart_ = false;
  AnnounceShown();
}

void Drawer::Show(bool instant) {
  // Read before BeginShow. Only a hidden drawer starts from the edge; one caught while hiding
  // turns back from where it is.
  slideFromEdge_ = State() == SurfaceState::Hidden;
  opening_ = true;
  Owner().SetActive(true);
  opening_ = false;
  BeginShow(instant);
}

void Drawer::Hide(bool instant) {
  // A hide before Start cancels the pending announcement of the show.
  announceAtStart_ = false;
  BeginHide(instant);
}

void Drawer::AnimateShow(bool instant, std::function<void()> done) {
  slide_.Kill();
  RectTransform* rect = Sliding();
  if (!rect || instant || seconds <= 0) {
    if (rect) rect->SetAnchoredPosition(rest_);
    done();
    return;
  }
  if (slideFromEdge_) rect->SetAnchoredPosition(PositionBeyondEdge(*rect, rest_, edge));
  slide_ = SlideTo(*rect, rest_, seconds, Ease::OutCubic).OnComplete(std::move(done));
}

void Drawer::AnimateHide(bool instant, std::function<void()> done) {
  slide_.Kill();
  RectTransform* rect = Sliding();
  if (!rect || instant || seconds <= 0) {
    done();
    return;
  }
  slide_ = SlideTo(*rect, PositionBeyondEdge(*rect, rest_, edge), seconds, Ease::InCubic).OnComplete(std::move(done));
}

void Drawer::AfterHidden() {
  // Deactivates first, so that a panel on or under this object is not seen jumping back to rest.
  Owner().SetActive(false);
  if (RectTransform* rect = Sliding()) rect->SetAnchoredPosition(rest_);
}

}  // namespace engine

#include "engine/surfaces/view.h"

#include "engine/surfaces/views.h"
#include "engine/tween/object_alpha.h"

namespace engine {

void View::Reflect(TypeInfo<View>& type) {
  type.Base<Surface>()
      .Field("animation", &View::animation)
      .Field("seconds", &View::seconds)
      .Method("Show", &View::ShowAnimated)
      .Method("ShowInstantly", &View::ShowInstantly)
      .Method("Hide", &View::HideAnimated)
      .Method("HideInstantly", &View::HideInstantly);
}

void View::OnCreate() {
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
  Views::MakeCurrent(*this);
  fadeFromZero_ = State() == SurfaceState::Hidden;
  opening_ = true;
  Owner().SetActive(true);
  opening_ = false;
  BeginShow(instant);
}

void View::Hide(bool instant) {
  announceAtStart_ = false;
  Views::Forget(*this);
  BeginHide(instant);
}

void View::AnimateShow(bool instant, std::function<void()> done) {
  fade_.Kill();
  if (!Fades(instant)) {
    SetObjectAlpha(Owner(), 1);
    done();
    return;
  }
  if (fadeFromZero_) SetObjectAlpha(Owner(), 0);
  fade_ = tween::Fade(Handle<SceneObject>(&Owner()), 1, seconds).InRealTime().OnComplete(std::move(done));
}

void View::AnimateHide(bool instant, std::function<void()> done) {
  fade_.Kill();
  if (!Fades(instant)) {
    done();
    return;
  }
  fade_ = tween::Fade(Handle<SceneObject>(&Owner()), 0, seconds).InRealTime().OnComplete(std::move(done));
}

void View::AfterHidden() { Owner().SetActive(false); }

}  // namespace engine

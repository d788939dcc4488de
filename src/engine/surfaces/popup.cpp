/*
 * Runs one popup from request to destruction. A show needs a request, a first update and, when
 * queued, the head of the queue; these can come in different orders, so Show, Update and
 * Popups::Leave each call TryStartShowing, which begins only when all hold. From then on the base
 * Surface drives the phases through AnimateShow and AnimateHide. AfterHidden leaves the shared
 * popup lists and destroys the object.
 */
#include "engine/surfaces/popup.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/surfaces/popups.h"
#include "engine/tween/object_alpha.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tweens.h"

namespace engine {
namespace {

constexpr float kShowFromScale = 0.8f;
constexpr float kHideToScale = 0.85f;

}  // namespace

void Popup::Reflect(TypeInfo<Popup>& type) {
  type.Base<Surface>()
      .Field("panel", &Popup::panel)
      .Field("showSeconds", &Popup::showSeconds)
      .Field("hideSeconds", &Popup::hideSeconds)
      .Field("autoHideSeconds", &Popup::autoHideSeconds)
      .Field("backdropColor", &Popup::backdropColor)
      .Method("Hide", &Popup::HideAnimated)
      .Method("HideInstantly", &Popup::HideInstantly)
      .Method("SetAutoHide", &Popup::SetAutoHide);
}

SceneObject& Popup::Panel() const {
  SceneObject* content = panel.Get();
  return content ? *content : Owner();
}

void Popup::OnCreate() {
  if (!panel) panel = Handle<SceneObject>(Owner().Find("Panel"));
  restScale_ = Panel().LocalScale();
  // SetTakesTaps works through this group, so it must exist before the call below.
  if (!GetComponent<CanvasGroup>()) Owner().AddComponent<CanvasGroup>();
  FillCanvas();
  MakeBackdrop();
  SetObjectAlpha(Owner(), 0);
  SetTakesTaps(false);
}

void Popup::FillCanvas() {
  if (auto* rect = GetComponent<RectTransform>()) rect->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

void Popup::MakeBackdrop() {
  if (SceneObject* authored = Owner().Find("Backdrop")) {
    backdrop_ = Handle<SceneObject>(authored);
    return;
  }
  if (backdropColor.a <= 0 || !GetComponent<RectTransform>()) return;
  SceneObject& made = Owner().AddChild("Backdrop");
  // First among the siblings, so that the panel draws over it.
  made.SetSiblingIndex(0);
  made.AddComponent<RectTransform>().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  made.AddComponent<Image>([this](Image& image) { image.color = backdropColor; });
  backdrop_ = Handle<SceneObject>(&made);
}

void Popup::Update() {
  // Must be set before the call below, which refuses to begin without it.
  settled_ = true;
  TryStartShowing();
  // Later shows begin from Show or from the queue; the base marks the hook as done with.
  Component::Update();
}

void Popup::OnDestroy() {
  KillTweens();
  autoHide_.Kill();
  // Covers a popup destroyed without hiding, which would otherwise hold up the queue. After a
  // normal hide it has already left, and the second call changes nothing.
  Popups::Leave(*this);
}

void Popup::Show(PopupShowMode mode, bool instant) {
  // A popup dropped by Hide before any request refuses a show as well.
  if (requested_ || dropped_) {
    LogWarning("Popup {} was already shown; every show takes a new one", Name());
    return;
  }
  requested_ = true;
  mode_ = mode;
  instant_ = instant;
  if (mode == PopupShowMode::Queued) Popups::Join(*this);
  TryStartShowing();
}

void Popup::TryStartShowing() {
  if (!requested_ || !settled_ || begun_ || dropped_ || Owner().IsDestroying()) return;
  if (mode_ == PopupShowMode::Queued && !Popups::Heads(*this)) return;
  // Set before anything below can call back in, so the show begins once.
  begun_ = true;
  Popups::MarkVisible(*this);
  RaiseOverOthers();
  SetTakesTaps(true);
  BeginShow(instant_);
}

// Unqueued popups draw over the one the queue shows, however late that one began.
void Popup::RaiseOverOthers() {
  Owner().SetAsLastSibling();
  if (mode_ != PopupShowMode::Queued) return;
  // Visible() gives the order in which they began, so raising them in turn keeps that order: with
  // A and B showing unqueued, a queued Q ends up as Q, A, B.
  for (Popup* other : Popups::Visible()) {
    if (!other->IsQueued() && other->Owner().Parent() == Owner().Parent()) other->Owner().SetAsLastSibling();
  }
}

void Popup::Hide(bool instant) {
  if (!begun_) {
    // A second Hide on a dropped popup does nothing, so the hide phases are not raised twice.
    if (dropped_) return;
    dropped_ = true;
    HideUnseen();
    return;
  }
  SetTakesTaps(false);
  BeginHide(instant);
}

void Popup::SetAutoHide(float seconds) {
  autoHideSeconds = seconds;
  // Before the show has finished the value is only stored; AfterShown schedules it.
  if (State() == SurfaceState::Shown) ScheduleAutoHide();
}

void Popup::ScheduleAutoHide() {
  // Replaces any earlier timer, so a new call restarts the wait, and 0 or less just cancels it.
  autoHide_.Kill();
  if (autoHideSeconds <= 0) return;
  Handle<Popup> self(this);
  autoHide_ = tween::DelayedCall(autoHideSeconds, [self] {
                if (self) self->Hide();
              }).InRealTime();
}

void Popup::AnimateShow(bool instant, std::function<void()> done) {
  KillTweens();
  SceneObject& content = Panel();
  if (instant || showSeconds <= 0) {
    content.SetLocalScale(restScale_);
    SetObjectAlpha(Owner(), 1);
    done();
    return;
  }
  content.SetLocalScale(restScale_ * kShowFromScale);
  SetObjectAlpha(Owner(), 0);
  fade_ = tween::Fade(Handle<SceneObject>(&Owner()), 1, showSeconds).InRealTime();
  // Only the scale tween carries done. It runs as long as the fade, and completing from both would
  // report the end twice.
  scale_ = tween::Scale(Handle<SceneObject>(&content), restScale_, showSeconds)
               .SetEase(Ease::OutBack)
               .InRealTime()
               .OnComplete(std::move(done));
}

void Popup::AnimateHide(bool instant, std::function<void()> done) {
  // A hide may interrupt a show. Killing its tweens drops their completion too, and no start
  // values are set here, so the popup leaves from its current look.
  KillTweens();
  autoHide_.Kill();
  if (instant || hideSeconds <= 0) {
    SetObjectAlpha(Owner(), 0);
    done();
    return;
  }
  fade_ = tween::Fade(Handle<SceneObject>(&Owner()), 0, hideSeconds).InRealTime();
  scale_ = tween::Scale(Handle<SceneObject>(&Panel()), restScale_ * kHideToScale, hideSeconds)
               .SetEase(Ease::InQuad)
               .InRealTime()
               .OnComplete(std::move(done));
}

void Popup::AfterShown() { ScheduleAutoHide(); }

void Popup::AfterHidden() {
  Popups::Leave(*this);
  Owner().Destroy();
}

void Popup::KillTweens() {
  scale_.Kill();
  fade_.Kill();
}

void Popup::SetTakesTaps(bool takes) {
  takesTaps_ = takes;
  if (auto* group = GetComponent<CanvasGroup>()) {
    group->interactable = takes;
    group->blocksRaycasts = takes;
  }
}

}  // namespace engine

/*
 * Shows a named popup at a scene object's position. A request hides a live tooltip of another
 * target, makes the popup, stores the target's position and any parameters, then shows it; the
 * show phase registers it as live and places the panel. Placement works from the stored position:
 * its share of the canvas picks the pivot, and the pivot decides which way the offset points.
 */
#include "framework/ui/surfaces/base_tooltip.h"

#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/surfaces/popups.h"
#include "framework/data/save/null_reference_error.h"
#include "framework/ui/popups/popup_phases.h"
#include "framework/ui/surfaces/live_surface.h"

namespace orvix {
namespace {

// The screen's thirds for the pivot, and the narrower bands in which the offset turns inwards.
constexpr float kRightThird = 0.66f;
constexpr float kLeftThird = 0.33f;
constexpr float kTopThird = 0.66f;
constexpr float kMirrorRight = 0.6f;
// Compared with the pivot, not with the share: a share of 0.32 gives a pivot of 0.32, which is not
// below 0.3, so the offset keeps its sign there.
constexpr float kMirrorLeft = 0.3f;

}  // namespace

void BaseTooltip::Reflect(engine::TypeInfo<BaseTooltip>& type) {
  type.Field("offset", &BaseTooltip::offset).Method("Hide", &BaseTooltip::Hide);
}

BaseTooltip* BaseTooltip::Ins() { return LiveSurface<BaseTooltip>::Get(); }

BaseTooltip* BaseTooltip::Show(std::string_view name, engine::SceneObject* target) {
  return Request(name, target, nullptr);
}

BaseTooltip* BaseTooltip::ShowWithParams(std::string_view name, engine::SceneObject* target,
                                         const PopupParams& params) {
  return Request(name, target, &params);
}

BaseTooltip* BaseTooltip::Request(std::string_view name, engine::SceneObject* target, const PopupParams* params) {
  if (BaseTooltip* live = Ins(); live && live->Target() != target) live->Hide();
  engine::Popup* popup = engine::Popups::Create(name);
  BaseTooltip* tooltip = popup ? popup->Owner().GetComponent<BaseTooltip>() : nullptr;
  if (!tooltip) {
    if (popup) popup->Owner().Destroy();
    throw NullReferenceError("Tooltip " + std::string(name) + " does not exist!");
  }
  // Must come before Show, because the show phase places the panel from the position stored here.
  tooltip->SetTarget(target);
  if (params) tooltip->SetParams(*params);
  popup->Show(engine::PopupShowMode::Immediate, false);
  return tooltip;
}

void BaseTooltip::SetTarget(engine::SceneObject* target) {
  target_ = target;
  targetPosition_ = target ? target->Position() : glm::vec3(0);
}

void BaseTooltip::Hide() { PopupHandle().Hide(false); }

engine::Popup& BaseTooltip::PopupHandle() { return PopupBeside(*this, popup_, "BaseTooltip"); }

void BaseTooltip::OnCreate() {
  HearPopupPhases(PopupHandle(), *this,
                  {[this] { OnShow(); }, [this] { OnShowFinish(); }, [this] { OnHideStart(); }, [this] { OnHide(); }});
}

void BaseTooltip::SetParams(const PopupParams&) {}

void BaseTooltip::OnShow() {
  LiveSurface<BaseTooltip>::Set(*this);
  showing_ = true;
  Place();
}

// Canvas units are the screen's pixels divided by the canvas's scale, so the target's share of the canvas is its
// share of the screen.
void BaseTooltip::Place() {
  auto* panel = PopupHandle().Panel().GetComponent<engine::RectTransform>();
  engine::RectTransform* parent = panel ? panel->ParentRect() : nullptr;
  engine::Canvas* canvas = panel ? panel->RootCanvas() : nullptr;
  auto* screen = canvas ? canvas->Owner().GetComponent<engine::RectTransform>() : nullptr;
  if (!parent || !screen) return;
  engine::CanvasRect area = screen->WorldRect();
  // A canvas without width or height would spoil the division below, so the panel stays where it
  // is.
  if (area.size.x <= 0 || area.size.y <= 0) return;
  glm::vec2 point(targetPosition_);
  glm::vec2 share = (point - area.min) / area.size;

  glm::vec2 pivot;
  // On an area of 1920 by 1080 starting at 0, the point (1536, 864) has the share (0.8, 0.8) and
  // so the pivot (0.8, 1); an offset of (20, 10) then becomes (-20, -10).
  pivot.x = share.x > kRightThird || share.x < kLeftThird ? share.x : 0.5f;
  pivot.y = share.y > kTopThird ? 1.0f : 0.0f;
  panel->SetPivot(pivot);

  glm::vec2 shift = offset;
  // Only an offset that points towards the nearer side edge is flipped; one that already points
  // inwards is kept.
  if ((pivot.x > kMirrorRight && offset.x > 0) || (pivot.x < kMirrorLeft && offset.x < 0)) shift.x = -offset.x;
  // The exact comparison holds because y was assigned either 1.0f or 0.0f.
  if (pivot.y == 1.0f) shift.y = -offset.y;
  panel->SetAnchoredPosition(parent->CanvasToLocal(point) + shift);
}

void BaseTooltip::OnShowFinish() { showing_ = false; }

void BaseTooltip::OnHideStart() { hiding_ = true; }

void BaseTooltip::OnHide() {
  // A second tooltip for the same target may have taken the slot since; it then stays registered
  // when this one hides.
  LiveSurface<BaseTooltip>::ClearIf(*this);
  if (onHide) onHide();
}

}  // namespace orvix

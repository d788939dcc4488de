/*
 * Shows short messages as items stacked in a single popup. A request goes to the live toast if
 * there is one; otherwise a popup is made by name, given its parameters and shown, and its show
 * phase registers it as live and adds the first item. Items are copies of a hidden template, and a
 * count of them caps the stack and, as their animations end, decides when the popup hides.
 */
#include "framework/ui/surfaces/base_toast.h"

#include <string>

#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/surfaces/popups.h"
#include "framework/data/save/null_reference_error.h"
#include "framework/ui/popups/popup_phases.h"
#include "framework/ui/surfaces/live_surface.h"

namespace orvix {
namespace {

// A toast without an item animation asks its popup to hide this long after showing.
constexpr float kPlainToastSeconds = 3;

}  // namespace

void UIToastContent::Reflect(engine::TypeInfo<UIToastContent>& type) {
  type.Field("completeAnimation", &UIToastContent::completeAnimation);
}

void BaseToast::Reflect(engine::TypeInfo<BaseToast>& type) {
  type.Field("toastContent", &BaseToast::toastContent)
      .Field("maxContent", &BaseToast::maxContent)
      .Method("HandleClick", &BaseToast::HandleClick);
}

BaseToast* BaseToast::Ins() { return LiveSurface<BaseToast>::Get(); }

BaseToast& BaseToast::Create(std::string_view name) {
  engine::Popup* popup = engine::Popups::Create(name);
  BaseToast* toast = popup ? popup->Owner().GetComponent<BaseToast>() : nullptr;
  if (!toast) {
    // A popup of that name without a BaseToast on it is destroyed before the throw, so no stray
    // object stays behind.
    if (popup) popup->Owner().Destroy();
    throw NullReferenceError("Toast " + std::string(name) + " does not exist!");
  }
  return *toast;
}

BaseToast* BaseToast::Show(std::string_view name) { return Request(name, nullptr); }

BaseToast* BaseToast::ShowWithParams(std::string_view name, const PopupParams& params) {
  return Request(name, &params);
}

BaseToast* BaseToast::Request(std::string_view name, const PopupParams* params) {
  if (BaseToast* live = Ins()) {
    live->HandleClick();
    return live;
  }
  BaseToast& toast = Create(name);
  // Parameters go in before Show, so that an override of OnShow can already read them.
  if (params) toast.SetParams(*params);
  toast.PopupHandle().Show(engine::PopupShowMode::Immediate, false);
  return &toast;
}

engine::Popup& BaseToast::PopupHandle() { return PopupBeside(*this, popup_, "BaseToast"); }

void BaseToast::OnCreate() {
  if (toastContent) toastContent->Owner().SetActive(false);
  HearPopupPhases(PopupHandle(), *this,
                  {[this] { OnShow(); }, [this] { OnShowFinish(); }, [this] { OnHideStart(); }, [this] { OnHide(); }});
}

void BaseToast::SetParams(const PopupParams&) {}

void BaseToast::OnShow() {
  LiveSurface<BaseToast>::Set(*this);
  showing_ = true;
  HandleClick();
}

void BaseToast::OnShowFinish() { showing_ = false; }

void BaseToast::OnHideStart() { hiding_ = true; }

void BaseToast::OnHide() {
  LiveSurface<BaseToast>::ClearIf(*this);
  if (onHide) onHide();
}

void BaseToast::HandleClick() {
  // With the default limit of 10, a request that comes while ten items are counted adds nothing,
  // though Request still returns the toast.
  if (count_ >= maxContent || !toastContent) return;
  ++count_;
  // The copy goes beside the template, into the container the designer gave it.
  engine::SceneObject& clone = engine::scene::Clone(toastContent->Owner(), toastContent->Owner().Parent());
  UIToastContent* content = clone.GetComponent<UIToastContent>();
  if (content && content->completeAnimation) {
    // The callback holds a handle rather than a reference, so it can tell when the item no longer
    // exists.
    engine::Handle<engine::SceneObject> item(clone);
    content->completeAnimation->onComplete.Add(
        [this, item] {
          if (item) HandleCompleteAnimation(*item);
        },
        this);
    // Activated only once the callback is in place, since showing the item starts the animation
    // whose end is counted.
    clone.SetActive(true);
  } else {
    PopupHandle().SetAutoHide(kPlainToastSeconds);
  }
}

void BaseToast::HandleCompleteAnimation(engine::SceneObject& content) {
  // With three items the count goes 2, 1, 0, and only the last one to end hides the popup.
  --count_;
  content.SetActive(false);
  if (count_ == 0) PopupHandle().Hide(false);
}

}  // namespace orvix

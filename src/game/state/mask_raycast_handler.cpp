/*
 * Shows or hides one shared touch mask through a static call. The component registers itself on
 * creation and withdraws on destruction, and SetMask reaches it through that shared handle.
 */
#include "game/state/mask_raycast_handler.h"

#include "engine/core/process_reset.h"
#include "engine/scene/scene_object.h"

namespace game {

namespace {

engine::Handle<MaskRaycastHandler>& Instance() {
  static engine::ProcessState<engine::Handle<MaskRaycastHandler>> instance;
  return instance.Get();
}

}  // namespace

void MaskRaycastHandler::Reflect(engine::TypeInfo<MaskRaycastHandler>& type) {
  type.Field("maskRaycastImg", &MaskRaycastHandler::maskRaycastImg).Method("SetMask", &MaskRaycastHandler::SetMask);
}

MaskRaycastHandler* MaskRaycastHandler::Ins() { return Instance().Get(); }

void MaskRaycastHandler::SetMask(bool show) {
  MaskRaycastHandler* handler = Ins();
  // Without a registered handler or an image the call does nothing.
  if (!handler || !handler->maskRaycastImg) return;
  handler->maskRaycastImg->Owner().SetActive(show);
}

void MaskRaycastHandler::OnCreate() {
  // A later instance does not displace a live one.
  if (!Instance()) Instance() = engine::Handle<MaskRaycastHandler>(*this);
}

void MaskRaycastHandler::OnDestroy() {
  // Only the registered instance clears the handle, so destroying a duplicate leaves it intact.
  if (Instance().Get() == this) Instance() = {};
}

}  // namespace game

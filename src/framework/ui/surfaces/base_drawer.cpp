/*
 * Opens named drawers and turns the engine drawer's show and hide events into virtual hooks. The
 * static openers find a drawer, pass on any parameters and show it; OnCreate ties its events to
 * OnOpen, OnOpenFinished and OnClose. Finishing the opening schedules the automatic close, which
 * ends in the same Close that callers use.
 */
#include "framework/ui/surfaces/base_drawer.h"

#include "engine/canvas/canvas.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/surfaces/drawers.h"
#include "engine/tween/value_tweens.h"
#include "framework/data/save/null_reference_error.h"

namespace orvix {

void BaseDrawer::Reflect(engine::TypeInfo<BaseDrawer>& type) {
  type.Field("autoClose", &BaseDrawer::autoClose)
      .Field("closeAfter", &BaseDrawer::closeAfter)
      .Method("Close", &BaseDrawer::Close);
}

engine::Drawer* BaseDrawer::Find(std::string_view name) {
  engine::Drawer* drawer = engine::Drawers::Find(name);
  if (!drawer) engine::LogError("Drawer {} does not exist!", name);
  return drawer;
}

engine::Drawer* BaseDrawer::Open(std::string_view name) {
  engine::Drawer* drawer = Find(name);
  if (drawer) drawer->Show(false);
  return drawer;
}

engine::Drawer* BaseDrawer::OpenWithParams(std::string_view name, const PopupParams& params) {
  engine::Drawer* drawer = Find(name);
  if (!drawer) return nullptr;
  // Parameters go in before Show, so OnOpen can already use them. A drawer without a BaseDrawer
  // still opens, and the parameters are dropped.
  if (BaseDrawer* base = drawer->Owner().GetComponent<BaseDrawer>()) base->SetParams(params);
  drawer->Show(false);
  return drawer;
}

void BaseDrawer::Close() { DrawerHandle().Hide(false); }

engine::Drawer& BaseDrawer::DrawerHandle() {
  // Looked up on first use and kept. Close and OnCreate both come through here, so either throws
  // when the object has no Drawer.
  if (!drawer_) {
    engine::Drawer* drawer = Owner().GetComponent<engine::Drawer>();
    if (!drawer) throw NullReferenceError("BaseDrawer on " + Owner().Path() + " has no Drawer beside it");
    drawer_ = drawer;
  }
  return *drawer_;
}

engine::Canvas* BaseDrawer::RootCanvas() {
  if (!canvas_) canvas_ = Owner().GetComponentInParent<engine::Canvas>();
  return canvas_.Get();
}

void BaseDrawer::OnCreate() {
  engine::Drawer& drawer = DrawerHandle();
  drawer.onShowStart.Add([this] { OnOpen(); }, this);
  drawer.onShowFinish.Add([this] { OnOpenFinished(); }, this);
  drawer.onHideFinish.Add([this] { OnClose(); }, this);
}

void BaseDrawer::SetParams(const PopupParams&) {}

void BaseDrawer::OnOpenFinished() {
  if (autoClose) UpdateAutoClose();
}

void BaseDrawer::UpdateAutoClose() {
  engine::tween::DelayedCall(closeAfter,
                             [this] {
                               // CheckWillClose is asked when the delay ends, not when it is
                               // scheduled. autoClose is not read again, so clearing it meanwhile
                               // does not stop this close.
                               if (CheckWillClose()) Close();
                             })
      .InRealTime()
      .SetTarget(*this);
}

}  // namespace orvix

/*
 * Ties a component to the engine view on the same object and reports the view's name to tracking
 * whenever showing starts.
 */
#include "framework/ui/surfaces/base_view.h"

#include "engine/scene/scene_object.h"
#include "framework/data/save/null_reference_error.h"
#include "framework/tracking/tracking_manager.h"

namespace orvix {

void BaseView::Reflect(engine::TypeInfo<BaseView>&) {}

engine::View& BaseView::View() {
  // The found view is kept for later calls; a missing one throws as early as OnCreate, which calls
  // this first.
  if (!view_) {
    engine::View* view = Owner().GetComponent<engine::View>();
    if (!view) throw NullReferenceError("BaseView on " + Owner().Path() + " has no View beside it");
    view_ = view;
  }
  return *view_;
}

void BaseView::OnCreate() {
  engine::View& view = View();
  view.onShowStart.Add([this] { OnShow(); }, this);
  view.onHideFinish.Add([this] { OnHide(); }, this);
}

void BaseView::OnShow() { tracking::TrackingManager::OnEnterView(View().Name()); }

}  // namespace orvix

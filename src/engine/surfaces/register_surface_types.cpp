/*
 * Makes the UI types known to reflection and clears the state that the UI services keep between
 * uses. Registration names the enums first and then the classes, whose fields and methods come
 * from their own Reflect functions. The reset is separate and leaves the registered types alone,
 * because it touches only run-time state.
 */
#include "engine/surfaces/register_surface_types.h"

#include "engine/core/reflection.h"
#include "engine/surfaces/button_category.h"
#include "engine/surfaces/drawer.h"
#include "engine/surfaces/edge_slide.h"
#include "engine/surfaces/popup.h"
#include "engine/surfaces/popup_registry.h"
#include "engine/surfaces/popups.h"
#include "engine/surfaces/progress_bar.h"
#include "engine/surfaces/progress_fill.h"
#include "engine/surfaces/progress_mask.h"
#include "engine/surfaces/progress_target.h"
#include "engine/surfaces/sound_emitter.h"
#include "engine/surfaces/sound_manager.h"
#include "engine/surfaces/ui_event_listener.h"
#include "engine/surfaces/ui_event_sender.h"
#include "engine/surfaces/ui_events.h"
#include "engine/surfaces/ui_messages.h"
#include "engine/surfaces/view.h"
#include "engine/surfaces/view_graph.h"
#include "engine/surfaces/views.h"

namespace engine {

void RegisterSurfaceTypes() {
  // Each value is paired with its text by hand, so a new enumerator needs an entry here as well.
  RegisterEnum<ViewAnimation>(
      {{"None", ViewAnimation::None}, {"Fade", ViewAnimation::Fade}, {"Slide", ViewAnimation::Slide}});
  RegisterEnum<SurfaceEdge>({{"Left", SurfaceEdge::Left},
                             {"Right", SurfaceEdge::Right},
                             {"Top", SurfaceEdge::Top},
                             {"Bottom", SurfaceEdge::Bottom}});
  RegisterEnum<ProgressSource>(
      {{"Progress", ProgressSource::Progress}, {"InverseProgress", ProgressSource::InverseProgress}});
  // Base and element types stand ahead of the types that refer to them: Component, Surface, then
  // View, and ViewRoute ahead of the ViewGraph that holds routes. Keep a new type in that order.
  types::Register<Component>("Component");
  types::Register<Surface>("Surface");
  types::Register<View>("View");
  types::Register<ViewRoute>("ViewRoute");
  types::Register<ViewGraph>("ViewGraph");
  types::Register<Drawer>("Drawer");
  types::Register<Popup>("Popup");
  types::Register<PopupEntry>("PopupEntry");
  types::Register<PopupRegistry>("PopupRegistry");
  types::Register<ButtonCategory>("ButtonCategory");
  types::Register<ProgressTarget>("ProgressTarget");
  types::Register<ProgressFill>("ProgressFill");
  types::Register<ProgressMask>("ProgressMask");
  types::Register<ProgressBar>("ProgressBar");
  types::Register<UIEventListener>("UIEventListener");
  types::Register<UIEventSender>("UIEventSender");
  types::Register<SoundEmitter>("SoundEmitter");
}

// Call this from outside event and message listeners: the resets of UIEvents and UIMessages
// destroy the event objects themselves, not just their lists of listeners.
void ResetSurfaceState() {
  UIEvents::Reset();
  UIMessages::Reset();
  Views::Reset();
  Popups::Reset();
  ButtonCategory::AnyClick().Clear();
  SoundManager::Reset();
}

}  // namespace engine

/*
 * Changes the player's rank points from buttons and keeps the views of the rank track in step with
 * them. A change of points switches the views off and on, while a claim reported by UserProgress
 * redraws only the visible cells. Both paths walk trackViews and pass over empty handles. The
 * claim listener lives from OnEnable to OnDisable.
 */
#include "app/gallery/gallery_widgets.h"

#include <algorithm>
#include <string>

#include "engine/scene/scene_object.h"
#include "framework/player/profile/user_data.h"
#include "framework/player/progress/user_progress.h"
#include "framework/ui/progress/ui_user_progress_list.h"
#include "framework/ui/progress/ui_user_progress_scroller.h"

namespace app {

void GalleryProgress::Reflect(engine::TypeInfo<GalleryProgress>& type) {
  type.Base<engine::Component>()
      .Field("trackViews", &GalleryProgress::trackViews)
      .Method("GainPoints", &GalleryProgress::GainPoints)
      .Method("LosePoints", &GalleryProgress::LosePoints);
}

void GalleryProgress::GainPoints(int amount) {
  orvix::UserData::AddStat(kRankPointsStat, orvix::StatValue(amount));
  ShowViewsAfresh();
}

void GalleryProgress::LosePoints(int amount) {
  // The total is worked out here, not added as a negative amount, so that it stops at zero: 30
  // points less 50 gives max(-20, 0) = 0.
  int points = orvix::UserData::Stat(kRankPointsStat).AsInt();
  orvix::UserData::SetStat(kRankPointsStat, orvix::StatValue(std::max(points - amount, 0)));
  ShowViewsAfresh();
}

void GalleryProgress::OnEnable() {
  if (std::shared_ptr<orvix::UserProgress> progress = orvix::UserProgress::Ins()) {
    // The lambda holds a bare pointer to this component, so it is added under this as owner;
    // OnDisable removes it by that same key.
    progress->onClaimed.Add([this](orvix::StatProgressGroup&, bool) { RedrawCells(); }, this);
  }
}

void GalleryProgress::OnDisable() {
  if (std::shared_ptr<orvix::UserProgress> progress = orvix::UserProgress::Ins()) progress->onClaimed.RemoveOwner(this);
}

void GalleryProgress::RedrawCells() {
  for (const engine::Handle<engine::SceneObject>& view : trackViews) {
    if (!view) continue;
    // A view may carry the list, the scroller or both, so each is looked up by itself.
    if (auto* list = view->GetComponent<orvix::UIUserProgressList>()) list->RefreshVisibleCells();
    if (auto* scroller = view->GetComponent<orvix::UIUserProgressScroller>()) scroller->RefreshVisibleCells();
  }
}

void GalleryProgress::ShowViewsAfresh() {
  for (const engine::Handle<engine::SceneObject>& view : trackViews) {
    if (!view) continue;
    // The order leaves the view active at the end, even if it was inactive before the points
    // changed.
    view->SetActive(false);
    view->SetActive(true);
  }
}

void GalleryWidgets::Reflect(engine::TypeInfo<GalleryWidgets>& type) {
  type.Base<engine::Component>()
      .Field("valueText", &GalleryWidgets::valueText)
      .Method("ShowValue", &GalleryWidgets::ShowValue);
}

void GalleryWidgets::ShowValue(int value) {
  if (valueText) valueText->SetText("Value " + std::to_string(value));
}

void RegisterGalleryWidgetsTypes() {
  engine::types::Register<GalleryProgress>("GalleryProgress");
  engine::types::Register<GalleryWidgets>("GalleryWidgets");
}

}  // namespace app

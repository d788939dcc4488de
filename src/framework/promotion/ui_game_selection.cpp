/*
 * Chooses the two games when the component is enabled: at once if no fetch is running, otherwise
 * after the fetch reports its end, with both slots hidden meanwhile. The listener serves a single
 * fetch: it goes when it fires, or when the component is disabled while the fetch runs.
 */
#include "framework/promotion/ui_game_selection.h"

#include "engine/scene/scene_object.h"
#include "framework/foundation/collections/list_edits.h"

namespace orvix {

void UIGameSelection::Reflect(engine::TypeInfo<UIGameSelection>& type) {
  type.Base<engine::Component>()
      .Field("game1", &UIGameSelection::game1)
      .Field("game2", &UIGameSelection::game2)
      .Field("fechtDoneListenning", &UIGameSelection::fechtDoneListenning);
}

void UIGameSelection::OnEnable() {
  if (!IGP::Fetching()) {
    UpdateSelection();
    return;
  }
  // A set flag means a listener is already waiting, so a second one is not added.
  if (fechtDoneListenning) return;
  fechtDoneListenning = true;
  ShowSlots(false);
  IGP::OnFetchDone().Add([this] { OnFetchDone(); }, this);
}

void UIGameSelection::OnDisable() {
  fechtDoneListenning = false;
  if (IGP::Fetching()) IGP::OnFetchDone().RemoveOwner(this);
}

void UIGameSelection::OnFetchDone() {
  fechtDoneListenning = false;
  IGP::OnFetchDone().RemoveOwner(this);
  UpdateSelection();
}

void UIGameSelection::UpdateSelection() {
  if (!IGP::HaveGameSelection()) {
    ShowSlots(false);
    return;
  }
  ShowSlots(true);
  const IGP::GameList& games = *IGP::GameSelectionInfos();
  std::shared_ptr<IGPGameInfo> first = ListExt::Random(games);
  // The first game goes into the second draw as the one to leave out, so that the slots differ.
  std::shared_ptr<IGPGameInfo> second = ListExt::Random(games, {first});
  if (game1) game1->SetData(first);
  if (game2) game2->SetData(second);
}

void UIGameSelection::ShowSlots(bool shown) {
  if (game1) game1->Owner().SetActive(shown);
  if (game2) game2->Owner().SetActive(shown);
}

}  // namespace orvix

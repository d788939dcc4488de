/*
 * Queues a popup that shows either the progress toward the next tile set or the tiles to claim.
 * Show stores the kind of view, and OnShow hands the popup itself to UINewTiles, which drives the
 * chosen view and the next button.
 */
#include "game/meta/tiles/new_content_popup.h"

#include "game/meta/tiles/ui_new_tiles.h"

namespace game {

void NewContentPopup::Reflect(engine::TypeInfo<NewContentPopup>& type) {
  type.Base<BasePopupExt>()
      .Field("nextButton", &NewContentPopup::nextButton)
      .Field("uiNewTiles", &NewContentPopup::uiNewTiles)
      .Field("newContentType", &NewContentPopup::newContentType);
}

NewContentPopup* NewContentPopup::Show(NewContentType newContentType) {
  auto* popup = orvix::BasePopup::Show<NewContentPopup>(kPopupName, orvix::PopupShowMethod::QUEUE);
  // OnShow picks the view by this value, so it has to be set before then.
  if (popup) popup->SetData(newContentType);
  return popup;
}

void NewContentPopup::SetData(NewContentType type) { newContentType = type; }

void NewContentPopup::OnShow() {
  BasePopupExt::OnShow();
  if (!uiNewTiles) return;
  if (newContentType == NewContentType::NewTilesClaim) {
    uiNewTiles->ShowClaim(*this);
  } else {
    uiNewTiles->ShowProgress(*this);
  }
}

}  // namespace game

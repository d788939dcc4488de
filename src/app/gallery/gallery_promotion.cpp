/*
 * Starts the promotion through IGP each time the page is enabled and mirrors its state in one text
 * line, which is written at once and again whenever a fetch is done.
 */
#include "app/gallery/gallery_promotion.h"

#include "framework/foundation/text/string_ext.h"
#include "framework/promotion/igp.h"

namespace app {

void GalleryPromotion::Reflect(engine::TypeInfo<GalleryPromotion>& type) {
  type.Base<engine::Component>().Field("status", &GalleryPromotion::status);
}

void GalleryPromotion::OnEnable() {
  orvix::IGP::Init();
  orvix::IGP::OnFetchDone().Add([this] { ShowStatus(); }, this);
  // Covers the time before the fetch-done event, and a fetch that is already over by now.
  ShowStatus();
}

void GalleryPromotion::OnDisable() { orvix::IGP::OnFetchDone().RemoveOwner(this); }

void GalleryPromotion::ShowStatus() {
  if (!status) return;
  // Fetching is tested first, so the loading text wins even if a selection already exists; with a
  // selection and no fetch the line is emptied.
  if (orvix::IGP::Fetching()) {
    status->SetText(orvix::StringExt::ToLocalized("TXT_IGP_LOADING", true));
  } else if (orvix::IGP::HaveGameSelection()) {
    status->SetText("");
  } else {
    status->SetText(orvix::StringExt::ToLocalized("TXT_IGP_NONE", true));
  }
}

void RegisterGalleryPromotionTypes() { engine::types::Register<GalleryPromotion>("GalleryPromotion"); }

}  // namespace app

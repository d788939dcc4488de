/*
 * Maps the surfaces page's buttons to the framework's static show calls, each taking the surface
 * by name. The popup buttons differ solely in the show method they pass. Start must run before a
 * reward's info button is used, since it installs the gallery's tooltip as the one that reward
 * requests open.
 */
#include "app/gallery/gallery_surfaces.h"

#include "app/gallery/gallery_tooltip.h"
#include "engine/scene/world.h"
#include "framework/data/actions/action_definition.h"
#include "framework/player/core/core_handler.h"
#include "framework/ui/popups/base_popup.h"
#include "framework/ui/surfaces/base_drawer.h"
#include "framework/ui/surfaces/base_toast.h"
#include "framework/ui/surfaces/base_tooltip.h"

namespace app {

void GallerySurfaces::Reflect(engine::TypeInfo<GallerySurfaces>& type) {
  type.Field("tooltip", &GallerySurfaces::tooltip)
      .Field("unlockInfo", &GallerySurfaces::unlockInfo)
      .Field("unlockId", &GallerySurfaces::unlockId)
      .Method("ShowQueued", &GallerySurfaces::ShowQueued)
      .Method("ShowOnTop", &GallerySurfaces::ShowOnTop)
      .Method("ShowWhenEmpty", &GallerySurfaces::ShowWhenEmpty)
      .Method("OpenDrawer", &GallerySurfaces::OpenDrawer)
      .Method("ShowToast", &GallerySurfaces::ShowToast)
      .Method("ShowTooltip", &GallerySurfaces::ShowTooltip)
      .Method("MoveQuests", &GallerySurfaces::MoveQuests);
}

void GallerySurfaces::Start() {
  if (unlockInfo) unlockInfo->SetUnlockId(unlockId);
  // PresentRewards copies the name, so changing the tooltip field later affects ShowTooltip, which
  // reads it on every call, but not the reward requests.
  GalleryTooltip::PresentRewards(tooltip);
}

void GallerySurfaces::ShowQueued(std::string name) { orvix::BasePopup::Show(name, orvix::PopupShowMethod::QUEUE); }

void GallerySurfaces::ShowOnTop(std::string name) { orvix::BasePopup::Show(name, orvix::PopupShowMethod::NO_QUEUE); }

void GallerySurfaces::ShowWhenEmpty(std::string name) {
  orvix::BasePopup::Show(name, orvix::PopupShowMethod::QUEUE_EMPTY);
}

void GallerySurfaces::OpenDrawer(std::string name) { orvix::BaseDrawer::Open(name); }

void GallerySurfaces::ShowToast(std::string name) { orvix::BaseToast::Show(name); }

void GallerySurfaces::ShowTooltip(std::string targetPath) {
  // The target is looked up by its path at the time of the click, so it may be created after this
  // component.
  orvix::BaseTooltip::Show(tooltip, engine::World::Get().FindObject(targetPath));
}

// Whichever daily quests were drawn today, one of these moves them: a login, and coins spent and earned.
void GallerySurfaces::MoveQuests() {
  constexpr int kCoin = 1001;
  // These calls report actions to CoreHandler; this method itself does not touch the coin
  // currency.
  orvix::CoreHandler::DoAction(orvix::ActionDefinition::LoginDayAction(), 1);
  orvix::CoreHandler::DoAction(orvix::ActionDefinition::UseCurrencyAction(kCoin), 25);
  // Spending and gaining are reported with the same currency id and the same amount, 25, so a
  // quest on either side advances alike.
  orvix::CoreHandler::DoAction(orvix::ActionDefinition::GainCurrencyAction(kCoin), 25);
}

void RegisterGallerySurfacesTypes() {
  engine::types::Register<GallerySurfaces>("GallerySurfaces");
  // GalleryTooltip has no register function of its own, so its type is registered here along with
  // the page's.
  engine::types::Register<GalleryTooltip>("GalleryTooltip");
}

}  // namespace app

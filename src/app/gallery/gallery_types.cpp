/*
 * Gathers the gallery's registration functions into one call, which SetUpGame makes after the
 * engine, framework and game types are registered and before it loads the first scene.
 */
#include "app/gallery/gallery_types.h"

#include "app/gallery/gallery_accounts.h"
#include "app/gallery/gallery_ads.h"
#include "app/gallery/gallery_boards.h"
#include "app/gallery/gallery_controls.h"
#include "app/gallery/gallery_counters.h"
#include "app/gallery/gallery_gacha.h"
#include "app/gallery/gallery_invites.h"
#include "app/gallery/gallery_online.h"
#include "app/gallery/gallery_promotion.h"
#include "app/gallery/gallery_quests.h"
#include "app/gallery/gallery_rewards.h"
#include "app/gallery/gallery_season.h"
#include "app/gallery/gallery_surfaces.h"
#include "app/gallery/gallery_tutorial.h"
#include "app/gallery/gallery_widgets.h"

namespace app {

// A new page needs its include above and a call here, or its classes stay unregistered. One call
// may cover several classes: RegisterGalleryWidgetsTypes registers two, each under its class name.
void RegisterGalleryTypes() {
  RegisterGallerySurfacesTypes();
  RegisterGalleryAdsTypes();
  RegisterGalleryTutorialTypes();
  RegisterGalleryControlsTypes();
  RegisterGalleryCountersTypes();
  RegisterGalleryRewardsTypes();
  RegisterGallerySeasonTypes();
  RegisterGalleryOnlineTypes();
  RegisterGalleryQuestsTypes();
  RegisterGalleryGachaTypes();
  RegisterGalleryWidgetsTypes();
  RegisterGalleryAccountsTypes();
  RegisterGalleryPromotionTypes();
  RegisterGalleryBoardsTypes();
  RegisterGalleryInvitesTypes();
}

}  // namespace app

#include "app/gallery/gallery_types.h"

#include "app/gallery/gallery_ads.h"
#include "app/gallery/gallery_controls.h"
#include "app/gallery/gallery_counters.h"
#include "app/gallery/gallery_rewards.h"
#include "app/gallery/gallery_surfaces.h"
#include "app/gallery/gallery_tutorial.h"
#include "app/gallery/gallery_widgets.h"

namespace app {

void RegisterGalleryTypes() {
  RegisterGallerySurfacesTypes();
  RegisterGalleryAdsTypes();
  RegisterGalleryTutorialTypes();
  RegisterGalleryControlsTypes();
  RegisterGalleryCountersTypes();
  RegisterGalleryRewardsTypes();
  RegisterGalleryWidgetsTypes();
}

}  // namespace app

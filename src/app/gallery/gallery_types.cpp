#include "app/gallery/gallery_types.h"

#include "app/gallery/gallery_counters.h"
#include "app/gallery/gallery_surfaces.h"

namespace app {

void RegisterGalleryTypes() {
  RegisterGallerySurfacesTypes();
  RegisterGalleryCountersTypes();
}

}  // namespace app

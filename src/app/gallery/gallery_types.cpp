#include "app/gallery/gallery_types.h"

#include "app/gallery/gallery_controls.h"
#include "app/gallery/gallery_surfaces.h"

namespace app {

void RegisterGalleryTypes() {
  RegisterGallerySurfacesTypes();
  RegisterGalleryControlsTypes();
}

}  // namespace app

#include "app/gallery/gallery_types.h"

#include "app/gallery/gallery_surfaces.h"

namespace app {

void RegisterGalleryTypes() { RegisterGallerySurfacesTypes(); }

}  // namespace app

#pragma once

namespace app {

// Registers the gallery's demonstration components: the buttons of its pages that grant, spend and open things.
void RegisterGalleryTypes();

}  // namespace app

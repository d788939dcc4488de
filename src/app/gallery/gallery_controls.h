#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace app {

// Keeps the controls page whole on short windows: the sheet it sits on, laid out for its own size, shrinks evenly
// until it fits its parent, and never grows beyond that size.
class GalleryFitSheet : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<GalleryFitSheet>& type);

  void LateUpdate() override;
};

// Keeps the page beside it the only page showing: the tab buttons show a page without hiding the one before, so
// this hides the other pages when its own shows, and its own once another page has been shown.
class GallerySoleView : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<GallerySoleView>& type);

  void OnEnable() override;
  void LateUpdate() override;
};

void RegisterGalleryControlsTypes();

}  // namespace app

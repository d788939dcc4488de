#pragma once

#include <vector>

#include "engine/canvas/text.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"

namespace app {

// The progress page's buttons: points of the rank track gained or lost by the gallery's player, so that the rank
// bar climbs or drops a rank. The track's lists read the player when they are shown, so they are shown afresh.
// The page shows the track twice: a step claimed in one view is redrawn in the other.
class GalleryProgress : public engine::Component {
 public:
  static constexpr int kRankPointsStat = 560360126;

  static void Reflect(engine::TypeInfo<GalleryProgress>& type);

  void GainPoints(int amount);
  void LosePoints(int amount);

  void OnEnable() override;
  void OnDisable() override;

  std::vector<engine::Handle<engine::SceneObject>> trackViews;

 private:
  void ShowViewsAfresh();
  void RedrawCells();
};

// The widgets page's readout: the value the cycling button told last.
class GalleryWidgets : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<GalleryWidgets>& type);

  void ShowValue(int value);

  engine::Handle<engine::Text> valueText;
};

void RegisterGalleryWidgetsTypes();

}  // namespace app

#pragma once

#include <string>

#include "engine/canvas/text.h"
#include "engine/scene/component.h"

namespace orvix::ads {
class Ads;
}

namespace app {

// The ads page of the gallery: starts the ad layer as the boot would and writes what the layer says of each
// format.
class GalleryAds : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<GalleryAds>& type);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Wired to the native frame's dismissal: says so while no native ad is shown.
  void ShowNoNativeAd(bool show);

  engine::Handle<engine::Text> status;
  engine::Handle<engine::SceneObject> noNativeAd;

 private:
  void OnAdsChanged(orvix::ads::Ads& ads);
  void WriteStatus();
};

void RegisterGalleryAdsTypes();

}  // namespace app

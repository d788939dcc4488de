#include "framework/data/navigation/navigation_asset.h"

namespace orvix {

void NavigationPath::Reflect(engine::TypeInfo<NavigationPath>& type) {
  type.Base<BaseData>()
      .Field("gameEventId", &NavigationPath::gameEventId)
      .Field("delayTime", &NavigationPath::delayTime);
}

void NavigationData::Reflect(engine::TypeInfo<NavigationData>& type) {
  type.Base<BaseData>().Field("paths", &NavigationData::paths);
}

void NavigationAsset::Reflect(engine::TypeInfo<NavigationAsset>& type) {
  type.Field("navigationDatas", &NavigationAsset::navigationDatas);
}

std::shared_ptr<NavigationData> NavigationAsset::FindNavigationData(int id) const {
  for (const auto& navigation : navigationDatas) {
    if (navigation && navigation->id == id) return navigation;
  }
  return nullptr;
}

}  // namespace orvix

#pragma once

#include <memory>
#include <vector>

#include "framework/data/base_data.h"
#include "framework/data/singleton_asset.h"

namespace orvix {

// One step of a navigation: after `delayTime` seconds of game time (a frame when 0 or less), the UI event named
// by game event `gameEventId` is sent.
class NavigationPath : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<NavigationPath>& type);

  std::int32_t gameEventId = 0;
  float delayTime = 0;
};

// A scripted walk through the screens, which leads the player to a place; its id is the navigation id.
class NavigationData : public BaseData {
 public:
  static void Reflect(engine::TypeInfo<NavigationData>& type);

  // Played in order.
  std::vector<std::shared_ptr<NavigationPath>> paths;
};

// The navigations that quest buttons and navigation buttons start.
class NavigationAsset : public SingletonAsset<NavigationAsset> {
 public:
  static void Reflect(engine::TypeInfo<NavigationAsset>& type);

  // The first navigation of that id, or null.
  std::shared_ptr<NavigationData> FindNavigationData(int id) const;

  std::vector<std::shared_ptr<NavigationData>> navigationDatas;
};

}  // namespace orvix

#pragma once

#include <string>

#include "engine/core/color.h"
#include "framework/data/definitions/ads_config.h"

namespace orvix {

// A rectangle in screen pixels divided by the render scale.
struct AdsRect {
  AdsRect() = default;
  AdsRect(float x, float y, float width, float height) : width(width), height(height), top(y), left(x), x(x), y(y) {}

  // "(x:10, y:20, width:300, height:50)"
  std::string ToString() const;

  float width = 0;
  float height = 0;
  float top = 0;
  float left = 0;
  float x = 0;
  float y = 0;
};

// How a native ad is asked for: its size, where it goes and its colours.
struct NativeAdsData {
  NativeAdsData() = default;
  explicit NativeAdsData(NativeAdsType type) : type(type) {}

  NativeAdsType type = NativeAdsType::SMALL;
  AdsRect rect;
  engine::Color textColor{1, 1, 1, 1};
  engine::Color actionColor{1, 1, 1, 1};
};

// The named placement a rewarded ad is asked for under.
struct RewardsAdsPlacementName {
  RewardsAdsPlacementName() = default;
  RewardsAdsPlacementName(std::string name) : name(std::move(name)) {}  // NOLINT: a placement is written as its name
  RewardsAdsPlacementName(const char* name) : name(name) {}             // NOLINT

  operator const std::string&() const { return name; }  // NOLINT
  const std::string& ToString() const { return name; }

  std::string name;
};

}  // namespace orvix

#include "game/ads/ui_inter_ads_count_down.h"

#include <array>
#include <charconv>
#include <cmath>

#include "framework/foundation/text/string_ext.h"

namespace game {

void UIInterAdsCountDown::Reflect(engine::TypeInfo<UIInterAdsCountDown>& type) {
  type.Base<orvix::UICountDownTime>().Field("Text", &UIInterAdsCountDown::Text);
}

std::string UIInterAdsCountDown::ToTimeFormat(float time) { return HourFormat(time); }

std::string UIInterAdsCountDown::HourFormat(double seconds) const {
  // Whole seconds with halves away from zero; adding 0 turns a rounded -0 into 0.
  double whole = std::round(seconds) + 0.0;
  std::array<char, 32> digits{};
  auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), whole, std::chars_format::fixed, 0);
  std::string number = error == std::errc() ? std::string(digits.data(), end) : std::string("0");
  // The prefix may be a term, so that the count-down reads in the player's language.
  return orvix::StringExt::ToLocalized(Text, false) + number + "s";
}

}  // namespace game

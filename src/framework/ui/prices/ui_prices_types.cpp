/*
 * Makes the price, rating and link components known to the engine's reflection, each under its own
 * class name, so that they can be found by that name.
 */
#include "framework/ui/prices/ui_prices_types.h"

#include "engine/core/reflection.h"
#include "framework/ui/prices/ui_open_link_button.h"
#include "framework/ui/prices/ui_price.h"
#include "framework/ui/prices/ui_rating.h"
#include "framework/ui/prices/ui_rating_star.h"

namespace orvix {

void RegisterUIPricesTypes() {
  engine::types::Register<UIPrice>("UIPrice");
  engine::types::Register<UIRatingStar>("UIRatingStar");
  engine::types::Register<UIRating>("UIRating");
  engine::types::Register<UIOpenLinkButton>("UIOpenLinkButton");
}

}  // namespace orvix

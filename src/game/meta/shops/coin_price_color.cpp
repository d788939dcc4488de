/*
 * Paints a price once from the current coin balance, so callers repeat the call when the balance
 * or the price changes.
 */
#include "game/meta/shops/coin_price_color.h"

#include "game/state/currency_facade.h"

namespace game {
namespace {

constexpr engine::Color kAffordable{1, 1, 1, 1};
constexpr engine::Color kTooDear{1, 0, 0, 1};

}  // namespace

void PaintCoinPrice(engine::Text& costText, int price) {
  // Having exactly the price is enough: 100 coins against a price of 100 gives white.
  costText.color = Coin::Value() >= price ? kAffordable : kTooDear;
}

}  // namespace game

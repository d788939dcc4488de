#pragma once

#include "engine/canvas/text.h"

namespace game {

// Colours a coin price the shops show: white while the player has the coins, red while not.
void PaintCoinPrice(engine::Text& costText, int price);

}  // namespace game

/*
 * Holds two plain counts of draws, both starting from zero.
 */
#pragma once

namespace engine {

struct DrawCounter {
  int draws = 0;
  int shadowDraws = 0;
};

}  // namespace engine

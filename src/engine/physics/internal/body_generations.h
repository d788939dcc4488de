#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One counter a body slot: odd while a body lives there, bumped at creation and at destruction, so an id that holds
// an older count names a body that is gone.
struct BodyGenerations {
  std::vector<std::uint32_t> counts;
};

}  // namespace engine
